#include "SheetCaptioned.h"

#include <vector>

void SheetCaptioned::AddressRows(sheet::Writer& w, int k, const std::array<double, 3>& entries,
                                 const std::array<double, 7>& lefts, bool byRole) const {
    static constexpr const char* roles[] = {"FKraj",    "FWojew", "FPowiat", "FGmina",    "FUlica",
                                            "FPosesja", "FLokal", "FMiasto", "FKodPoczt", "FPoczta"};
    static constexpr std::size_t rowSizes[] = {3, 4, 3};
    std::size_t part = 0, left = 0;
    for (std::size_t row = 0; row < 3; ++row) {
        std::vector<sheet::Entry> boxes;
        for (std::size_t i = 0; i < rowSizes[row]; ++i, ++part) {
            const double x = i == 0 ? 0 : lefts[left++];
            const double right = i + 1 < rowSizes[row] ? lefts[left] : w.BandW;
            const int pole = k + static_cast<int>(part);
            const bool centred = part == 5 || part == 6 || part == 8;
            boxes.push_back(TextBox(byRole ? QString::fromLatin1(roles[part]) : sheet::Field(pole), pole, x,
                                    right - x, centred));
        }
        w.Row(entries[row], boxes);
    }
}
