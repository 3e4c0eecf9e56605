/*
 * Lays out an address as three rows of captioned text boxes, with one running part index and one
 * list of left edges carried across the rows, each row starting where the writer's Y was left.
 */
#include "SheetCaptioned.h"

#include <vector>

void SheetCaptioned::AddressRows(sheet::Writer& w, int k, const std::array<double, 3>& entries,
                                 std::initializer_list<double> lefts, bool byRole, bool domestic) const {
    static constexpr const char* roles[] = {"FKraj",    "FWojew", "FPowiat", "FGmina",    "FUlica",
                                            "FPosesja", "FLokal", "FMiasto", "FKodPoczt", "FPoczta"};
    const std::size_t rowSizes[] = {domestic ? 2U : 3U, 4, 3};
    // A domestic address with k = 9 gets first = 8 and starts at part 1, so the voivodeship stands
    // at position 9.
    const int first = domestic ? k - 1 : k; // the position a country would have
    std::size_t part = domestic ? 1 : 0, left = 0;
    for (std::size_t row = 0; row < 3; ++row) {
        std::vector<sheet::Entry> boxes;
        for (std::size_t i = 0; i < rowSizes[row]; ++i, ++part) {
            // A row's first box takes no edge, so lefts must hold seven values, or six when
            // domestic.
            const double x = i == 0 ? 0 : lefts.begin()[left++];
            const double right = i + 1 < rowSizes[row] ? lefts.begin()[left] : w.BandW;
            const int pole = first + static_cast<int>(part);
            const bool centred = part == 5 || part == 6 || part == 8;
            boxes.push_back(TextBox(byRole ? QString::fromLatin1(roles[part]) : sheet::Field(pole), pole, x,
                                    right - x, centred));
        }
        w.Row(entries[row], boxes);
    }
}
