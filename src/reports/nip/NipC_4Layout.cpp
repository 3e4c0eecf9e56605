#include "NipC_4Layout.h"

#include "Nip4Attachment.h"
#include "sheets/nip/FNipC_4Captions.h"
#include "sheets/nip/FNipC_4Wsp.h"

namespace {

using namespace nip4;

// How the paper NIP-C captions its entries: its sheet.
constexpr Grid NipCGrid{NipC_4Wsp, NipC_4Captions};

// The rows of the form are 8.5 mm apart, some a little closer: every row takes 8.
constexpr double Row8 = 8;

// Where an address block has its entries: the squares' line and columns, the address's
// three lines and ten columns; the description's line follows the address.
struct Place {
    double SquareY, Square1, Square2;
    double Y1;
    std::array<double, 10> X;
};

// Address block j from the reason position r = 12j - 8.
void PlaceBlock(Sheet& s, const Grid& g, int j, const Place& b) {
    const int r = 12 * j - 8;
    s.Row(b.SquareY, {Frame(20, g, r)}, Row8);
    s.BlockNumber(b.SquareY, QByteArray::number(j).constData(), Row8);
    // The squares half a millimetre lower than the others, clear of the caption's descenders.
    s.Squares(b.SquareY + 0.5, g, r, {b.Square1, b.Square2});
    s.Address(g, r + 1, b.X, b.Y1, b.Y1 + 8.5, b.Y1 + 17, true, Row8);
    s.Row(b.Y1 + 25.5, {Text(g, r + 11, b.X[0])}, Row8);
}

constexpr std::array<double, 10> Page1X = {20, 59, 140, 20, 68, 159, 181, 20, 98.5, 129};
constexpr std::array<double, 10> Page2X = {18, 57, 138, 18, 66, 160, 182, 18, 96.5, 127};

} // namespace

const PageDescription& NipC_4Page1() {
    static const PageDescription page =
        Drawn(AttachmentPage("NIP-C", 1), NipCGrid, [](Sheet& s, const Grid& g) {
            AttachmentSectionA(s, g, "NIP-C", 25);
            s.Head(80.5, "B. MIEJSCA WYKONYWANIA DZIAŁALNOŚCI");
            s.Note(85.5, 12,
                   "Należy podać adresy miejsc wykonywania działalności gospodarczej, z wyjątkiem adresu "
                   "głównego "
                   "miejsca wykonywania działalności, oraz adresy zakończenia działalności pod danym "
                   "adresem. Nie "
                   "dotyczy miejsc wykonywania działalności bez stałego adresu.",
                   7);
            static constexpr Place places[] = {{101.5, 29, 117.5, 110, Page1X},
                                               {144.5, 29, 117.5, 152.5, Page1X},
                                               {186.5, 29, 117.5, 194.5, Page1X},
                                               {229, 29, 117.5, 237, Page1X}};
            for (int j = 1; j <= 4; ++j)
                PlaceBlock(s, g, j, places[j - 1]);
        });
    return page;
}

const PageDescription& NipC_4Page2() {
    static const PageDescription page =
        Drawn(AttachmentPage("NIP-C", 2), NipCGrid, [](Sheet& s, const Grid& g) {
            static constexpr Place places[] = {{17, 37.5, 126.5, 25.5, Page2X},
                                               {60, 37.5, 126.5, 68, Page2X},
                                               {102, 37.5, 126.5, 110.5, Page2X},
                                               {144.5, 37.5, 126.5, 152.5, Page2X}};
            for (int j = 5; j <= 8; ++j)
                PlaceBlock(s, g, j, places[j - 5]);
            s.Rename("F71", "f71");
            AttachmentClosing(s, g, 100, 85, 194.5);
        });
    return page;
}
