#include "Nip4Attachment.h"
#include "NipEdition4Pages.h"

namespace {

using namespace nip4;

// Where a page's address blocks have their entries: the columns of the squares and of the
// address's ten entries, and each block's lines of its squares and of the address's first
// row; the address's other rows and the description follow 8.5 mm apart.
struct Places {
    std::array<double, 2> Squares;
    std::array<double, 10> X;
    std::array<std::array<double, 2>, 4> Lines;
};

// The page's four address blocks from block `first` on; block j from the reason position
// r = 12j - 8.
void PlaceBlocks(BoundSheet& s, int first, const Places& b) {
    for (int i = 0; i < 4; ++i) {
        const int j = first + i, r = 12 * j - 8;
        const auto [squareY, y] = b.Lines[static_cast<std::size_t>(i)];
        s.Line(squareY, {Frame(20, r)}, Row8);
        s.BlockNumber(squareY, QString::number(j), Row8);
        // The squares half a millimetre lower than the others, clear of the caption's descenders.
        s.LineSquares(squareY + 0.5, r, {b.Squares.begin(), b.Squares.end()});
        s.AddressAt(r + 1, b.X, {y, y + 8.5, y + 17}, true, {Row8, Row8, Row8});
        s.Line(y + 25.5, {Text(r + 11, b.X[0])}, Row8);
    }
}

constexpr Places Page1Places{{29, 117.5},
                             {20, 59, 140, 20, 68, 159, 181, 20, 98.5, 129},
                             {{{101.5, 110}, {144.5, 152.5}, {186.5, 194.5}, {229, 237}}}};
constexpr Places Page2Places{{37.5, 126.5},
                             {18, 57, 138, 18, 66, 160, 182, 18, 96.5, 127},
                             {{{17, 25.5}, {60, 68}, {102, 110.5}, {144.5, 152.5}}}};

PageDescription Page1(const LabelledForm& f) {
    return f.Page(1, 158, [](BoundSheet& s) {
        AttachmentSectionA(s, 25);
        HeadNote(s, "B.", 80.5, 97.5, 7);
        PlaceBlocks(s, 1, Page1Places);
    });
}

PageDescription Page2(const LabelledForm& f) {
    return f.Page(2, 0, [](BoundSheet& s) {
        PlaceBlocks(s, 5, Page2Places);
        s.Rename("F71", "f71");
        ClosingSections(s, 100, 185.5, 209.5, 10.5);
    });
}

} // namespace

PageDescription NipC_4Page(const NipSheet& d, int pageNo) {
    return PageNo(pageNo, LabelledForm{Bound(d), d.Version, 2, 280}, Page1, Page2);
}
