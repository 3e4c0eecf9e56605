#include "Ift1Pages.h"
#include "reports/BoundSheet.h"

namespace {

using namespace sheet;

constexpr double BandW = 190;

// Page 1: the header, the payer (parts A and B) and the recipient (part C).
void Page1(BoundSheet& s) {
    const SheetCaptioned& S = s.Words;
    // The header: the NIP's cells, the document's number and the date of transfer.
    const double head = 23.5;
    s.Frame(1, 0, head, 0, 75);
    s.Nip(1, 69, head, "FNIP");
    s.Text(2, 0, 75, 135);
    s.Frame(3, 0, head, 135, BandW);
    s.Date(3, head);
    s.Title(0, 24.5, 45, 10, S.Fixed("symbol"), 14);
    s.GreyMemo(46, 24.5, BandW - 46, 11, S.Fixed("title"), 8, true);
    // The period: the cells of each date begin at the form's first digit.
    const double period = 50.5;
    s.RowText(0, 36, 60, 14.5, S.Fixed("period"), 9);
    s.Frame(4, 36, period, 60, 125);
    s.Date(4, period, "FOdDnia");
    s.Frame(5, 36, period, 125, BandW);
    s.Date(5, period, "FDoDnia");
    s.GreyMemo(0, 50.5, BandW, 41.5, S.Fixed("notes"), 7);

    s.Part("A.", 92);
    s.Frame(6, 97, 110.5, 0, BandW);
    // The office's name on its line, a name longer than the line cut at the frame.
    s.Value(PartKind::Label, QStringLiteral("FUrzad"), Member(6), 2, s.YOf(6) - 1.5, BandW - 4, 6).Wrapped();

    s.Part("B.", 110.5);
    s.RowText(0, 115.5, 95, 4, S.Fixed("B.notNatural"), 7);
    s.RowText(95, 115.5, 95, 4, S.Fixed("B.natural"), 7);
    s.Part("B.1.", 119.5, 4.5, 8);
    s.Frame(7, 124, 135.5, 0, BandW, true);
    s.Squares(7, 2, BandW);
    // The caption of 8 ends above the first line of the name, which begins on the form's line.
    s.Frame(8, 135.5, 152, 0, BandW);
    s.Memo(8, 151.5, 188, "FNazwa");
    s.Part("B.2.", 152, 4.5, 8);
    s.Y = 156.5;
    s.Row({{9, "FKraj"}, {10, "FWojew"}});
    s.Row({{11, "FPowiat"}, {12, "FGmina"}});
    s.Row({{13, "FUlica"}, {14, "FPosesja", true}, {15, "FLokal", true}});
    s.Row({{16, "FMiasto"}, {17, "FKodPoczt", true}, {18, "FPoczta"}});

    s.Part("C.", 194.5);
    s.Part("C.1.", 199.5, 4.5, 8);
    s.Memo(0, 204, BandW, 7.5, S.Fixed("C.1.note"));
    s.Y = 211.5;
    s.Row({{19}, {20}});
    s.Row({{21}, {22}});
    // The date of birth: its cells begin at the form's first digit; 24 follows its frame.
    const double top = s.Y, birth = s.Bottom(23);
    s.Frame(23, top, birth, 0, 70);
    s.Date(23, birth);
    s.Text(24, top, 70, BandW);
    s.Y = birth;
    s.Row({{25}, {26}});
    s.Part("C.2.", s.Y, 4.5, 8);
    s.Y += 4.5;
    s.Row({{27}, {28}, {29, "", true}});
    s.Row({{30}, {31, "", true}, {32, "", true}});
}

// The columns of part D: symbol, kind of income, exempt income, taxable income, rate, tax.
constexpr double SymbolX = 0, KindX = 10, ExemptX = 70, TaxableX = 105, RateX = 138, TaxX = 155;

// Page 2: the ten income rows of part D, the statement and the office's boxes.
void Page2(BoundSheet& s, const Ift1Sheet& d) {
    const SheetCaptioned& S = s.Words;
    s.Part("D.", 0);
    s.FramedHead(SymbolX, 5, KindX - SymbolX, 35, S.Fixed("D.symbol"));
    s.FramedHead(KindX, 5, ExemptX - KindX, 35, S.Fixed("D.kind"));
    s.FramedHead(ExemptX, 5, TaxableX - ExemptX, 35, S.Fixed("D.exempt"));
    s.FramedHead(TaxableX, 5, RateX - TaxableX, 35, S.Fixed("D.taxable"));
    s.FramedHead(RateX, 5, TaxX - RateX, 35, S.Fixed("D.rate"));
    s.FramedHead(TaxX, 5, BandW - TaxX, 35, S.Fixed("D.tax"));
    // A row from the last one's bottom down to Below under its first position's line.
    double top = 40;
    for (int row = 0; row < 10; ++row) {
        const int first = 33 + 4 * row;
        const double bottom = s.Bottom(first);
        s.FramedHead(SymbolX, top, KindX - SymbolX, bottom - top, Utf8(d.IncomeSymbols[row]));
        // The kind's words keep off the symbol's frame line, as the column's head does.
        s.RowText(KindX + 0.5, top, ExemptX - KindX - 1, bottom - top, s.Words.Words(first), 7);
        s.IntAmount(first, top, ExemptX, TaxableX).WithZL();
        s.IntAmount(first + 1, top, TaxableX, RateX).WithZL();
        s.Percent(first + 2, top, RateX, TaxX).AsRate();
        s.IntAmount(first + 3, top, TaxX, BandW).WithZL();
        top = bottom;
    }

    s.Part("E.", top);
    s.GreyMemo(0, top + 5, BandW, 29, S.Fixed("E.statement"), 8);
    s.Y = 168;
    s.Row({{73}, {74, "", false, 81}});
    const double signed_ = s.Y, bottom = 196.5;
    s.Frame(75, signed_, bottom, 0, 95);
    s.Date(75, bottom);
    s.Box(95, signed_, 95, bottom - signed_, S.Fixed("E.signature"));

    s.Part("F.", bottom);
    s.GreyBox(0, 201.5, BandW, 20, S.Fixed("office.remarks"));
    s.GreyBox(0, 221.5, 95, 8.5, S.Fixed("office.id"));
    s.GreyBox(95, 221.5, 95, 8.5, S.Fixed("office.signature"));
}

} // namespace

PageDescription Ift1Page(const Ift1Sheet& d, int pageNo) {
    // The band lies 5 mm below the sheet's top and 10 mm right of its left edge, 10 mm (page 1)
    // or 5 mm (page 2) above its bottom. The footer holds the symbol "IFT-1/IFT-1R", which is
    // longer than the usual one.
    const bool first = pageNo == 1;
    PageDescription p = NewPage(Utf8(d.Form.Texts.Printed("symbol")), {5, first ? 10.0 : 5.0, 10, 10}, BandW,
                                first ? 290 : 287, !first);
    p.Footer =
        CornerFooter(TFormularz::fmIft1, pageNo, Utf8(d.Version), BandW, first ? 290 - 9.5 : 287 - 6.5, 52);
    // A text box's frame begins 11.5 mm before where the form's entry begins.
    const BoxRecords boxes[] = {{7, d.Purpose}};
    BoundSheet s{p, {d.Form.Points, d.Form.Captions, d.Form.Headings, boxes, 11.5, d.Form.Texts}};
    if (first)
        Page1(s);
    else
        Page2(s, d);
    return p;
}
