#include "Pit4Layout.h"

#include "reports/BoundSheet.h"

// The band lies 10 mm right of the sheet's corner and 4 mm (page 1) or 5 mm (page 2) below
// it. Every position stands on its edition's point: a data box reaches down to Below under
// the line where the form's entry begins, so that its value, written along the box's bottom,
// begins level with the form's entry. The frames, heads, columns and notes are the page's
// own, in millimetres on the band, one design for every edition; what an edition draws
// otherwise is its sheet's (Pit4Sheet).

namespace {

using namespace sheet;

constexpr double BandW = 190;

// The boxes of position 7 (the kind of payer) are records 58 and 59. A text box's frame
// begins 5 mm before where the form's entry begins.
constexpr BoxRecords Pit4Boxes[] = {{7, 58}};
constexpr double Lead = 5;

SheetBinding Binding(const Pit4Sheet& d) {
    return {d.Form.Points, d.Form.Captions, d.Form.Headings, Pit4Boxes, Lead, d.Form.Texts};
}

PageDescription NewPage(const Pit4Sheet& d, int pageNo) {
    return sheet::NewPage(Utf8(d.Form.Texts.Printed("symbol")), {pageNo == 1 ? 4.0 : 5.0, 5, 10, 10}, BandW,
                          pageNo == 1 ? 287 : 291.6, false,
                          FooterDescription{TFormularz::fmPit4, pageNo, Utf8(d.Version),
                                            pageNo == 1 ? ReportSize{151.9, 273.8, 38.1, 6.1}
                                                        : ReportSize{0.3, d.Footer2Top, 38.1, 6.1}});
}

// A month's or a year's cells begin 2 mm above the form's entry line.
constexpr double CombAbove = 2, NipLead = 1.5;
// The columns of part C: the sources' words, the count, the payments and the advances.
constexpr double CountX = 78, PaymentsX = 110, AdvancesX = 150;

PageDescription Page1(const Pit4Sheet& d) {
    PageDescription p = NewPage(d, 1);
    BoundSheet s{p, Binding(d)};
    s.HeadsWrap = false;
    // The head's frames begin 1 mm down the band, 5 mm from the sheet's top edge, where many
    // printers print nothing; the band keeps the form's points.
    s.Frame(1, 1, 16, 0, 95);
    // The NIP's first cell 1.5 mm before the form's first digit, clear of the frame's left
    // line where the form begins its digits 2 mm into the band; its base line clear of the
    // frame's bottom.
    s.Value(PartKind::Nip, QStringLiteral("FNIP"), QStringLiteral("P1"), s.XOf(1) - NipLead,
            16 - CombClear - 4.5, 69, 4.5);
    s.Frame(2, 1, 16, 95, 145, true);
    s.Frame(3, 1, 16, 145, BandW, true);

    s.Label(0, 17, 28, 9, s.Words.Fixed("symbol"), 18, true);
    s.Label(30, 17, 160, 5, s.Words.Fixed("title"), 10, true);
    s.Label(30, 22, 160, 4, s.Words.Fixed("subtitle"), 8);
    // The year's frame reaches 2 mm past its cells.
    const double periodEnd = s.XOf(5) - CombLead + 24;
    s.Frame(4, 28, 43, 55, 77);
    s.CellsAt(PartKind::Month, 4, {CombLead, CombAbove}, 11, 5, "FMies", "Mies");
    s.Frame(5, 28, 43, 80, periodEnd);
    s.CellsAt(PartKind::Year, 5, {CombLead, CombAbove}, 22, 5, "FRok", "Rok");
    if (d.PeriodLabel)
        s.Label(periodEnd + 3, 30, BandW - periodEnd - 3, 4, s.Words.Fixed("period"), 7).Named(s.NextL());
    s.MemoBox(0, 44, BandW, 21, s.Words.Fixed("basis")).Named(s.NextB()).Shade();

    s.Part("A.", 65);
    s.Text(6, 70, 0, BandW, "FUrzad");

    // Part B: the kind of payer, the name and the address.
    s.Part("B.", 85.5);
    s.Label(0, 90.5, 95, 4, s.Words.Fixed("B.legal"), 7).Named(s.NextL()).Shade();
    s.Label(95, 90.5, 95, 4, s.Words.Fixed("B.natural"), 7).Named(s.NextL()).Shade();
    s.Frame(7, 94.5, 110.5, 0, BandW, true);
    s.Squares(7, 2, BandW, 8);
    s.Frame(8, 110.5, 130.5, 0, BandW);
    // The lines reach down to the frame's bottom, clear of it.
    s.Memo(8, 130.5 - 0.5, 181.8, "FNazwa");

    s.Part("B.2.", 130.5, 4.5, 8);
    s.Y = 135;
    s.Address(9, {{11, "", false, 125}, {13, "", false, 55}, {17, "", false, 85}});
    // The postal code is written as stored.
    s.Page.Find(QStringLiteral("FKodPoczt"))->Converted(Conversion::AsStored);

    // Part C: the eight sources, each row with its count, payments and advances.
    s.Part("C.", 161.5);
    const double heads = 166.5, headsH = 9;
    s.ColumnHead(0, heads, CountX, headsH, s.Words.Fixed("C.sources"));
    s.ColumnHead(CountX, heads, PaymentsX - CountX, headsH, s.Words.Fixed("C.count"));
    s.ColumnHead(PaymentsX, heads, AdvancesX - PaymentsX, headsH, s.Words.Fixed("C.payments"));
    s.ColumnHead(AdvancesX, heads, BandW - AdvancesX, headsH, s.Words.Fixed("C.advances"));
    double top = heads + headsH;
    for (int count = 19; count <= 40; count += 3) {
        s.Grey(0, top, CountX - 0.8, s.Bottom(count) - top, s.Words.Words(count), 7);
        s.Amount(count, top, CountX, PaymentsX, d.Formats.Whole(count));
        s.Amount(count + 1, top, PaymentsX, AdvancesX, d.Formats.Whole(count + 1));
        s.Amount(count + 2, top, AdvancesX, BandW, d.Formats.Whole(count + 2));
        top = s.Bottom(count);
    }
    s.Label(0, top, AdvancesX, s.Bottom(43) - top, s.Words.Words(43), 8, true)
        .Named(s.NextL())
        .Shade()
        .Wrapped();
    s.Amount(43, top, AdvancesX, BandW, d.Formats.Whole(43));
    return p;
}

// The rows of page 2 from 44 to 53.
constexpr double SettlementX = 140;

PageDescription Page2(const Pit4Sheet& d) {
    PageDescription p = NewPage(d, 2);
    BoundSheet s{p, Binding(d)};
    s.HeadsWrap = false;
    s.Heading(4, s.Words.Heading("C.") + s.Words.Fixed("continued"));
    s.Y = 9;
    for (int k = 44; k <= 53; ++k)
        s.AmountRow(k, SettlementX, d.Formats.Whole(k), -1);

    s.Part("D.", 101);
    s.Label(1, 106.5, 188, 4, s.Words(54), 8).Named(s.NextL()).Shade();
    s.Memo(54, 149 - 0.5, 188, "F54");
    s.Outline(0, 106, BandW, 43);

    // Part E: the statement and the person signing. The statement takes one line; the names'
    // boxes reach up to it, so that a caption with a descender clears the name written along
    // the bottom.
    s.Part("E.", 149);
    s.Grey(0, 154, BandW, 3.5, s.Words.Fixed("statement"), 7);
    s.Text(55, 157.5, 0, 60, "F55");
    s.Text(56, 157.5, 60, 120, "F56");
    const double signBottom = s.Bottom(55) + 0.5;
    s.Box(120, 157.5, 70, signBottom - 157.5, s.Words(57));

    // Part F: the office's boxes, the first reaching down to the pair under it.
    s.Part("F.", signBottom);
    s.Frame(58, signBottom + 5, 198, 0, BandW, true);
    s.Frame(59, 198, 210, 0, 95, true);
    s.Frame(60, 198, 210, 95, BandW, true);
    if (d.Notes) {
        s.Label(0, 212, 40, 4, s.Words.Fixed("notes.head"), 8, true).Named(s.NextL());
        s.Memo(0, 216, BandW, 30, s.Words.Fixed("notes"), 7).Named(s.NextM());
        s.Label(40, 248, 150, 4, s.Words.Fixed("instruction.head"), 8, true).Named(s.NextL());
        s.Memo(40, 252, 150, 16, s.Words.Fixed("instruction"), 7).Named(s.NextM());
    }
    return p;
}

} // namespace

PageDescription Pit4Page(const Pit4Sheet& sheet, int pageNo) {
    return pageNo == 1 ? Page1(sheet) : Page2(sheet);
}
