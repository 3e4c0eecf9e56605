#include "Nip4Attachment.h"
#include "NipEdition4Pages.h"

namespace {

using namespace nip4;

// How far left of an account's closing square its frame begins.
constexpr double ClosingW = 16;

// Where a page's account blocks have their entries: the four columns, and each block's
// lines of its country and of its closing square.
struct Accounts {
    double Country, Name, Number, Square;
    std::array<std::array<double, 2>, 5> Lines;
};

// The page's five account blocks from block `first` on; block j from position k = 5j - 1:
// country, bank, holder, number, liquidation.
void AccountBlocks(BoundSheet& s, int first, const Accounts& a) {
    for (int i = 0; i < 5; ++i) {
        const int j = first + i, k = 5 * j - 1;
        const auto [y, squareY] = a.Lines[static_cast<std::size_t>(i)];
        s.Line(y, {Text(k, a.Country)}, Row8);
        s.BlockNumber(y, QString::number(j), Row8);
        s.Line(y + 8.5, {Text(k + 1, a.Name)}, Row8);
        s.Line(y + 17, {Text(k + 2, a.Name)}, Row8);
        // The last row reaches up to the one above: the square may stand higher than the row's
        // line. Its frame is wide enough for its caption on one line left of the square's top.
        s.Line(y + 25.5, {Text(k + 3, a.Number), Frame(a.Square - ClosingW, k + 4)}, RowH);
        s.LineSquares(squareY, {{QStringLiteral("P%1_1").arg(k + 4), a.Square, ""}});
        s.Rename(QStringLiteral("F%1_1").arg(k + 4), sheet::Field(k + 4));
    }
}

constexpr Accounts Page1Accounts{
    28, 20, 35, 184, {{{93, 119.5}, {127.5, 153.5}, {161.5, 188.5}, {195.5, 221.5}, {229, 255.5}}}};
constexpr Accounts Page2Accounts{
    25, 17, 33, 182, {{{16.5, 42.5}, {50.5, 76.5}, {84.5, 110.5}, {118.5, 143.5}, {152.5, 177.5}}}};

PageDescription Page1(const LabelledForm& f) {
    return f.Page(1, 158, [](BoundSheet& s) {
        AttachmentSectionA(s, 24);
        HeadNote(s, "B.", 80.5, 89, 7);
        AccountBlocks(s, 1, Page1Accounts);
        s.Rename("F26", "f26");
    });
}

PageDescription Page2(const LabelledForm& f) {
    return f.Page(2, 0, [](BoundSheet& s) {
        AccountBlocks(s, 6, Page2Accounts);
        ClosingSections(s, 54, 185, 209, 10.5);
    });
}

} // namespace

PageDescription NipB_4Page(const NipSheet& d, int pageNo) {
    return PageNo(pageNo, LabelledForm{Bound(d), d.Version, 2, 280}, Page1, Page2);
}
