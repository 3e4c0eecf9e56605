#include "Pit8ABand.h"
#include "Pit8APages.h"
#include "core/Amounts.h"

// PIT-8A, edition 11: page 1 the header, the office and the payer; page 2 part C (thirteen
// rows of a base, a rate and the tax, the total, the payer's fee and the amount due), the
// declaration of the payer and the office's boxes.

using namespace sheet;
using namespace pit8aband;

namespace {

void Page1(BoundSheet& s) {
    NipRow(s, 12, 70, Conversion::Upper);
    FormTitle(s, 18, 30, 20);
    s.Label(0, 33, 38, 5, s.Words.Fixed("period"), 8, true);
    s.Box(40, 44, 28, 12, s.Words(4)).Named(s.NextB());
    s.CellsAt(PartKind::Month, 4, {CombLead, CombAbove}, 12, Comb, "Fmies", "Mies");
    s.Box(68, 44, 32, 12, s.Words(5)).Named(s.NextB());
    s.CellsAt(PartKind::Year, 5, {CombLead, CombAbove}, 22, Comb, "FRok", "Rok");
    s.GreyMemo(0, 58, BandW, 27, s.Words.Fixed("basis"), 8).Wrapped();
    s.Heading(88, s.Words.Heading("A."), 5, 9, 0, HeadW);
    s.Text(6, s.YOf(6) - BoxAbove, 0, BandW, "FUrzad");
    s.Heading(108, s.Words.Heading("B."), 5, 9, 0, HeadW);
    s.Box(0, 114, BandW, 19, s.Words(7));
    s.Squares(7, 2, BandW, 8);
    s.Frame(8, 133, 151, 0, BandW);
    // The lines reach down to the frame's bottom, clear of it.
    s.Memo(8, 151 - 0.5, 186, "FNazwa");
    s.Heading(152, s.Words.Heading("B.2."), 5, 9, 0, HeadW);
    s.Y = s.YOf(9) - BoxAbove;
    s.Address(9);
    s.Note(0, 185, BandW, 4, s.Words.Fixed("C.where"));
}

// The columns of part C end just past the form's column edges (the bases' and the taxes' at
// their points); the rate's box reaches 5 mm into the tax column, so that a rate of two
// decimals fits it in the print font. The words of a row end a millimetre before the base
// column's frame, the grey filled up to it.
constexpr double RowTextW = 95, RateReach = 5;

void Page2(BoundSheet& s, const TAmountFormats& formats) {
    const double baseRight = s.XOf(19) + PastEdge, rateRight = s.XOf(28) + PastEdge + RateReach,
                 taxRight = s.XOf(20) + PastEdge;
    s.Title(0, 3, 60, 5, s.Words.Fixed("symbol"), 11);
    s.Part("C.", 23, 5, 9, 0, HeadW);
    const double headTop = 29;
    s.Y = s.YOf(19) - BoxAbove;
    const double headH = s.Y - headTop;
    s.ColumnHead(0, headTop, RowTextW, headH, s.Words.Fixed("C.sources"));
    s.ColumnHead(RowTextW, headTop, baseRight - RowTextW, headH, s.Words.Fixed("C.base"));
    s.ColumnHead(baseRight, headTop, rateRight - baseRight, headH, s.Words.Fixed("C.rate"));
    s.ColumnHead(rateRight, headTop, taxRight - rateRight, headH, s.Words.Fixed("C.tax"));
    // The record's rows: a row's words are the caption of its base; a row of a fixed rate shows
    // the rate the record taxes it at.
    for (const Pit8ARow& row : Pit8ARows) {
        const double top = s.Y, h = s.Bottom(row.Base) - top;
        s.Grey(0, top, RowTextW - 1, h, s.Words.Words(row.Base));
        s.GreyGap(RowTextW - 1, top, 1, h);
        s.Amount(row.Base, top, RowTextW, baseRight, formats.Whole(row.Base));
        if (row.Rate != 0)
            s.Percent(row.Rate, top, baseRight, rateRight).AsRate();
        else
            s.Cell(baseRight, top, rateRight - baseRight, h, FormatRate(Currency::FromZloty(row.FixedRate)))
                .Font(10, true);
        s.Amount(row.Tax, top, rateRight, taxRight, false);
        s.Y = s.Bottom(row.Base);
    }
    for (int k = 51; k <= 53; ++k) {
        const double top = s.Y;
        s.Grey(0, top, rateRight, s.Bottom(k) - top, s.Words.Words(k));
        s.Amount(k, top, rateRight, taxRight, false);
        s.Y = s.Bottom(k);
    }
    s.Heading(178, s.Words.Heading("D."), 5, 9, 0, HeadW);
    s.Note(0, 183.5, BandW, 8, s.Words.Fixed("statement"));
    const double signTop = s.YOf(54) - BoxAbove;
    s.Text(54, signTop, 0, 60);
    s.Text(55, signTop, 60, 120);
    s.Box(120, signTop, BandW - 120, 17, s.Words(56));
    OfficePart(s, 218, "E.", 57, true);
}

} // namespace

template <> PageDescription Pit8APage<TPit8A>(const Pit8ASheet& d, int pageNo) {
    PageDescription p = NewPage(d, pageNo == 1 ? 5 : 10);
    const BoxRecords boxes[] = {{7, d.Boxes}};
    BoundSheet s = PitSheet(p, d, boxes);
    if (pageNo == 1)
        Page1(s);
    else
        Page2(s, d.Formats);
    return p;
}
