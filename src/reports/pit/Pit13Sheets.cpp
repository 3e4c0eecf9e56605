#include "Pit8ABand.h"
#include "Pit8APages.h"

// PIT-13, edition 10: page 1 the header, the taxpayer and the income from shares and
// securities with the advance; page 2 the limitation of the advance by decisions of the
// tax authority, the amount to pay, the date of filling and the office's boxes.

using namespace sheet;
using namespace pit8aband;

namespace {

// The band's row height, not the database's row of the record's header.
using pit8aband::Row;

void Page1(BoundSheet& s) {
    NipRow(s, 13, 60);
    FormTitle(s, 19, 26, 20);
    s.Box(28, 36, 33, 12, s.Words(4)).Named(s.NextB());
    s.CellsAt(PartKind::Month, 4, {CombLead, CombAbove}, 12, Comb, "FMies", "Mies");
    s.Box(61, 36, 33, 12, s.Words(5)).Named(s.NextB());
    s.CellsAt(PartKind::Year, 5, {CombLead, CombAbove}, 22, Comb, "FRok", "Rok");
    s.GreyMemo(0, 50, BandW, 26, s.Words.Fixed("basis"), 8).Wrapped();
    s.Part("A.", 78, 5, 9, 0, HeadW);
    s.Text(6, s.YOf(6) - BoxAbove, 0, BandW, "FUrzad");
    s.Part("B.", 94, 5, 9, 0, HeadW);
    s.Part("B.1.", 99.5, 5, 9, 0, HeadW);
    // The rows of 7 and of 8 and 9 begin 1 mm higher, so that 9's caption stands above its cells.
    const double row8 = s.YOf(8) - BoxAbove - 1, row8H = s.Bottom(8) - row8;
    s.Text(QStringLiteral("FNazwisko"), QStringLiteral("Nazwisko"), 0, row8 - Row, BandW, Row, s.Words(7));
    s.Text(QStringLiteral("FImie"), QStringLiteral("Imie"), 0, row8, 128, row8H, s.Words(8));
    s.Frame(9, row8, s.Bottom(8), 128, BandW);
    s.CellsAt(PartKind::Date, 9, {CombLead, CombAbove}, 45, Comb, "FDataUr", "DataUr");
    s.Part("B.2.", s.YOf(10) - BoxAbove - 5.5, 5, 9, 0, HeadW);
    s.Y = s.YOf(10) - BoxAbove;
    s.Address(10);

    // Part C: four rows of revenue, costs and income, the first on two lines, and the sums.
    const double textW = 62, r1 = s.XOf(20) + PastEdge, r2 = s.XOf(21) + PastEdge, r3 = s.XOf(22) + PastEdge;
    const double lefts[] = {textW, r1, r2}, rights[] = {r1, r2, r3};
    s.Part("C.", 163, 5, 9, 0, HeadW);
    const double headTop = 168.5, rowsTop = s.YOf(20) - BoxAbove;
    s.ColumnHead(0, headTop, textW, rowsTop - headTop, s.Words.Fixed("C.sources"));
    const char* heads[] = {"C.revenue", "C.costs", "C.income"};
    for (std::size_t c = 0; c < 3; ++c)
        s.ColumnHead(lefts[c], headTop, rights[c] - lefts[c], rowsTop - headTop, s.Words.Fixed(heads[c]));
    const double row2 = s.YOf(23) - BoxAbove;
    for (const int first : {20, 23, 26, 29, 32}) {
        const double top = s.YOf(first) - BoxAbove;
        // The words of the first row stand beside both its lines.
        s.Grey(0, top, textW, (first == 20 ? row2 : s.Bottom(first)) - top, s.Words.Words(first));
        for (std::size_t c = 0; c < 3; ++c)
            s.Amount(first + static_cast<int>(c), top, lefts[c], rights[c], false);
    }
    // The box without a caption on the second line of the first row: never filled, it shows
    // its design amount in its design font.
    s.Amount(0, lefts[1], s.Bottom(20), rights[1] - lefts[1], row2 - s.Bottom(20), QString(), true)
        .Named(QStringLiteral("QRCurrBox2"))
        .KeepFont()
        .From = Source::None;
    s.Part("D.", s.YOf(35) - BoxAbove - 5.5, 5, 9, 0, HeadW);
    for (const int pole : {35, 36}) {
        const double top = s.YOf(pole) - BoxAbove;
        s.Grey(0, top, r2, s.Bottom(pole) - top, s.Words.Words(pole));
        s.Amount(pole, top, r2, r3, false);
    }
}

void Page2(BoundSheet& s) {
    s.Part("E.", 2, 5, 9, 0, HeadW);
    s.Note(0, 7.5, BandW, 6.5, s.Words.Fixed("E.note"));
    // The decisions' lines fill their boxes from their points, a millimetre clear of the frames.
    const double boxTop = 14, boxBottom = s.YOf(39) - BoxAbove;
    s.Frame(37, boxTop, boxBottom, 0, BandW / 2);
    s.Memo(37, boxBottom - 0.5, BandW / 2 - 2);
    s.Frame(38, boxTop, boxBottom, BandW / 2, BandW);
    s.Memo(38, boxBottom - 0.5, BandW - 6);
    // The amounts reach the band's edge, as the decisions' frame above them does.
    const double amountX = 140, amountR = BandW;
    for (const int pole : {39, 40, 41, 42}) {
        const double top = s.YOf(pole) - BoxAbove;
        if (pole == 42)
            s.Part("F.", top - 5.5, 5, 9, 0, HeadW);
        s.Grey(0, top, amountX, s.Bottom(pole) - top, s.Words.Words(pole));
        s.Amount(pole, top, amountX, amountR, false);
    }
    s.Part("G.", 75.5, 5, 9, 0, HeadW);
    s.Frame(43, 81, 92, 0, BandW / 2);
    s.CellsAt(PartKind::Date, 43, {CombLead, CombAbove}, 45, Comb);
    s.Frame(44, 81, 92, BandW / 2, BandW);
    OfficePart(s, 94, "H.", 45, true);
}

} // namespace

// The footers name the sheet's edition, page 1's at the lower right, page 2's at the left.
template <> PageDescription Pit8APage<TPit13>(const Pit8ASheet& d, int pageNo) {
    PageDescription p = NewPage(d, 5);
    p.Footer = {TFormularz::fmPit13, pageNo, Utf8(d.Version),
                pageNo == 1 ? ReportSize{151.6, 277.0, 38.1, 6.09} : ReportSize{0.3, 273.6, 38.1, 6.09}};
    BoundSheet s = PitSheet(p, d);
    if (pageNo == 1)
        Page1(s);
    else
        Page2(s);
    return p;
}
