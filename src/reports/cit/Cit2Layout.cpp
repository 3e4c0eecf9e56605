#include "Cit2Pages.h"
#include "reports/BoundSheet.h"

namespace {

using namespace sheet;

constexpr double BandW = 190;

// The five columns of part C: revenue, revenue earned abroad, costs, income, loss.
constexpr double ColumnW = BandW / 5;
// The amount column of pages 2's rows, and the rate's box of part E.
constexpr double AmountX = 140;

// Page 1: the header, parts A to D.1.
void Page1(BoundSheet& s) {
    const SheetCaptioned& S = s.Words;
    // The header: the NIP's comb begins at the form's first digit.
    // The head's frames begin 1 mm down the band, 5 mm from the sheet's top edge, where
    // many printers print nothing; the band keeps the form's points.
    s.Frame(1, 1, 17, 0, 95);
    s.Nip(1, 59, 17, "FNIP");
    s.Frame(2, 1, 17, 95, 145, true);
    s.Frame(3, 1, 17, 145, BandW, true);
    s.Title(0, 18, 30, 10, S.Fixed("symbol"), 18);
    s.GreyMemo(32, 18, BandW - 32, 10, S.Fixed("title"), 8, true);
    // The period: the frame between 4 and 5 half a millimetre before 5's first cell.
    s.RowText(0, 29, 23, 14.5, S.Fixed("period"), 9);
    const double period = 43.5, fiveX = s.XOf(5) - CombLead - 0.5;
    s.Frame(4, 29, period, 23, fiveX);
    s.Date(4, period, "FOdDnia");
    s.Frame(5, 29, period, fiveX, fiveX + 62);
    s.Date(5, period, "FDoDnia");
    s.GreyMemo(0, 44, BandW, 27, S.Fixed("notes"), 7);

    s.Part("A.", 71);
    s.Text(6, 76, 0, BandW, "FUrzad");
    s.Frame(7, 85.5, 95, 0, BandW, true);
    s.Squares(7, 2, BandW);

    s.Part("B.", 95);
    s.Part("B.1.", 100, 4.5, 8);
    s.Text(8, 104.5, 0, BandW, "FNazwa");
    s.Part("B.2.", 119.5, 4.5, 8);
    s.Y = 124;
    s.Address(9);

    s.Part("C.", 153);
    for (int i = 0; i < 5; ++i)
        s.FramedHead(ColumnW * i, 158, ColumnW, 7.5, S.Words(19 + i));
    for (int i = 0; i < 5; ++i)
        s.Amount(19 + i, 165.5, ColumnW * i, ColumnW * (i + 1), false);
    s.RowText(0, 178.5, ColumnW * 4, 8.5, S.Words(24));
    s.Amount(24, 178.5, ColumnW * 4, BandW, false);
    s.RowText(0, 187, ColumnW * 3, 17, S.Words(25));
    s.FramedHead(ColumnW * 3, 187, ColumnW, 4.5, S.Words(22));
    s.FramedHead(ColumnW * 4, 187, ColumnW, 4.5, S.Words(23));
    s.Amount(25, 191.5, ColumnW * 3, ColumnW * 4, false);
    s.Amount(26, 191.5, ColumnW * 4, BandW, false);

    s.Part("D.", 204);
    s.Part("D.1.", 209, 4.5, 8);
    s.Memo(0, 213.5, BandW, 7, S.Fixed("cumulative"));
    s.Y = 220.5;
    for (int k = 27; k <= 30; ++k)
        s.AmountRow(k, 152, false);
    s.Memo(0, 256, 150, 20, S.Fixed("zloty"));
}

// The rows of page 2 from the first to the last position, each from the last one's bottom
// down to its own.
void Rows(BoundSheet& s, const Cit2Sheet& d, double top, int first, int last) {
    s.Y = top;
    for (int k = first; k <= last; ++k)
        s.AmountRow(k, AmountX, d.Formats.Whole(k));
}

// Page 2: parts D.2 to J.
void Page2(BoundSheet& s, const Cit2Sheet& d) {
    const SheetCaptioned& S = s.Words;
    s.Part("D.2.", 0, 5, 8);
    s.Memo(0, 5, BandW, 11, S.Fixed("cumulative"));
    Rows(s, d, 16, 31, 33);
    s.Part("D.3.", 41.5, 5, 8);
    s.Memo(0, 46.5, BandW, 12.5, S.Fixed("D.3.note"));
    Rows(s, d, 59, 34, 35);

    s.Part("E.", 76.5);
    const double rate = 81.5;
    s.RowText(0, rate, 45, 11, S.Words(36));
    s.Percent(36, rate, 45, 75).AsRate(QStringLiteral(" % ")).ZeroShows(QStringLiteral(" %"));
    s.RowText(75.8, rate, AmountX - 75.8, 11, S.Words(37));
    s.Amount(37, rate, AmountX, BandW, false);
    Rows(s, d, s.Bottom(37), 38, 39);

    s.Part("F.", 109.5);
    Rows(s, d, 114.5, 40, 44);
    s.Part("G.", 160.5);
    s.Memo(0, 165.5, BandW, 12, S.Fixed("G.note"));
    Rows(s, d, 177.5, 45, 48);

    // The counts of attached forms: each frame 12 mm before the form's first cell.
    const double counts = 211.5;
    s.Part("H.", counts, 10, 9, 0, 95);
    for (int k = 49; k <= 52; ++k) {
        const double left = s.XOf(k) - 12, right = k < 52 ? s.XOf(k + 1) - 12 : BandW;
        s.Count(k, counts, left, right);
    }

    s.Part("I.", 221.5);
    s.Y = 226.5;
    s.Row({{53}, {54, "", false, 95}});
    const double signed_ = 237.5, bottom = 256;
    s.Frame(56, signed_, bottom, 0, 70);
    s.Date(56, bottom, "FDataDekl");
    s.Frame(55, signed_, bottom, 70, 130);
    s.Frame(57, signed_, bottom, 130, BandW);

    s.Part("J.", bottom);
    // 58 and 59 across the band, the footer under them.
    s.Frame(58, 261, 270.5, 0, BandW, true);
    s.Frame(59, 270.5, 280.5, 0, BandW, true);
}

} // namespace

PageDescription Cit2Page(const Cit2Sheet& d, int pageNo) {
    // The band lies 10 mm right of the sheet's corner and 4 mm (page 1) or 5 mm (page 2) below it.
    PageDescription p =
        NewPage(Utf8(d.Form.Texts.Printed("symbol")), {pageNo == 1 ? 4.0 : 5.0, 5, 10, 10}, BandW, 287, true);
    // Page 2's footer half a millimetre under 59's frame (which ends at 280.5), a tenth lower
    // than a footer's usual height so that it ends at the band's edge.
    p.Footer =
        CornerFooter(TFormularz::fmCit2, pageNo, Utf8(d.Version), BandW, pageNo == 1 ? 287 - 6.5 : 281);
    if (pageNo == 2)
        p.Footer->Place.Height = 6;
    // A text box's frame begins 4 mm before where the form's entry begins.
    const BoxRecords boxes[] = {{7, d.Purpose}};
    BoundSheet s{p, {d.Form.Points, d.Form.Captions, d.Form.Headings, boxes, 4, d.Form.Texts}};
    if (pageNo == 1)
        Page1(s);
    else
        Page2(s, d);
    return p;
}
