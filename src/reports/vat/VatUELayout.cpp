#include "VatUEPages.h"
#include "core/Kinds.h"
#include "reports/BoundSheet.h"
#include "reports/SheetFormats.h"

#include <vector>

namespace {

using namespace sheet;

// The pages write every amount with its grosze (the overprint writes the rows' amounts in
// whole zloty, as the sheets' formats say).
//
// Every place is in millimetres on the band, which lies 10 mm right of and 5 mm below the
// sheet's corner on all six pages. The rows follow the lines of the paper form: a row of
// boxes is as high as the form's row pitch, and its amount, written along the box's
// bottom, begins level with the form's entry.
constexpr double BandW = 189.97;
constexpr double BandH = 289.98;
constexpr double AmountLine = 3.6; // from a row's top to the top of its amount's text

// The columns of a counterparty row: its number, the country code, the VAT number, the
// amount and the triangular square.
constexpr double CodeX = 8, NumberX = 25, AmountX = 120, MarkX = 168;
constexpr double CodeCell = 58.0 / 11; // the code's cells, as wide as on the form

// The heads of the row columns at y, 7 mm, and the column letters a to d under them.
void Letter(Writer& w, int i, double y);
void ColumnHeads(BoundSheet& w, double y, const char* amountHead) {
    const SheetCaptioned& words = w.Words;
    w.Bar(0, y, CodeX, 7);
    w.Bar(0, y + 7, CodeX, 3.5);
    Letter(w, 0, y + 7);
    w.ColumnHead(NumberX, y, AmountX - NumberX, 7, words.Fixed("number"));
    w.ColumnHead(AmountX, y, MarkX - AmountX, 7, words.Fixed(amountHead));
    // The two-line heads keep clear of the frame lines around them.
    w.GreyMemo(CodeX + 0.6, y + 0.6, NumberX - CodeX - 1.2, 6.4, words.Fixed("code"));
    w.GreyMemo(MarkX + 0.6, y + 0.6, BandW - MarkX - 1.2, 6.4, words.Fixed("triangular"));
    for (int i = 1; i < 4; ++i)
        Letter(w, i, y + 7);
}
// The column letters a to d alone, 3.5 mm high.
void Letters(Writer& w, double y) {
    w.Bar(0, y, CodeX, 3.5);
    for (int i = 0; i < 4; ++i)
        Letter(w, i, y);
}
// Letter i of the columns (a to d), 3.5 mm high.
void Letter(Writer& w, int i, double y) {
    static constexpr double xs[] = {CodeX, NumberX, AmountX, MarkX, BandW};
    w.Cell(xs[i], y, xs[i + 1] - xs[i], 3.5, QString(QChar(u'a' + i))).Named(w.NextB()).Font(7).Shade();
}

// The first row's top for an amount entry at the form's line y (on the band).
constexpr double RowTop(double entry) {
    return entry - AmountLine;
}

// Rows from to to of a record whose row k begins at position first + 4k, numbered from
// number, pitch high, each on the line of its amount's point.
void Rows(BoundSheet& w, int first, int from, int to, int number, double pitch) {
    for (int k = from; k <= to; ++k) {
        const int p = first + 4 * k;
        const double y = RowTop(w.YOf(p + 2));
        const QString row = QStringLiteral("Wiersze[%1].").arg(k);
        w.Grey(0, y, CodeX, pitch, QStringLiteral("%1.").arg(number++));
        w.Outline(CodeX, y, NumberX - CodeX, pitch);
        w.Cells(sheet::Field(p), row + QStringLiteral("Kod"), 2, CodeX + 3.8, y + 1.5, 2 * CodeCell,
                pitch - 3);
        w.Text(sheet::Field(p + 1), row + QStringLiteral("Numer"), NumberX, y, AmountX - NumberX, pitch,
               QString());
        w.Amount(p + 2, AmountX, y, MarkX - AmountX, pitch, QString(), true);
        w.Outline(MarkX, y, BandW - MarkX, pitch);
        w.CheckSquare(row + QStringLiteral("Trojstronna"), MarkX + (BandW - MarkX - Square) / 2,
                      y + (pitch - Square) / 2)
            .Named(sheet::Field(p + 3));
    }
}

// Position 1 with its "PL", positions 2 and 3 beside it; the NIP's cells begin a millimetre
// before and above the form's first digit.
void NipRow(BoundSheet& w, double h) {
    const SheetCaptioned& cap = w.Words;
    const double nipX = w.XOf(1) - 1, nipY = w.YOf(1) - 1;
    w.Box(0, 0, 95, h, cap(1)).Named(QStringLiteral("QRTextBox1"));
    w.Label(2, nipY, 7, 5, cap.Fixed("nip.country"), 11, true);
    w.Value(PartKind::Nip, QStringLiteral("FNIP"), QStringLiteral("P1"), nipX, nipY, 69, 5.5);
    w.GreyBox(95, 0, 50, h, cap(2));
    w.GreyBox(145, 0, BandW - 145, h, cap(3));
}

// The squares of position 7 in their box from y down to Below under them, each square at the
// form's cross. Returns the box's bottom.
double KindOfTaxpayer(BoundSheet& w, double y) {
    const double bottom = w.YOf(7, 1) + Below;
    w.GreyBox(0, y, BandW, bottom - y, w.Words(7));
    w.Check(QStringLiteral("P7_1"), w.XOf(7, 1), w.YOf(7, 1), w.Words.Words(7, 1), 80, 8);
    w.Check(QStringLiteral("P7_2"), w.XOf(7, 2), w.YOf(7, 2), w.Words.Words(7, 2), 30, 8);
    return bottom;
}

// Position 8: its frame and caption (in captionSize points, 0 for the boxes' own), and the
// name lines from the form's first line.
void Name(BoundSheet& w, double y, double bottom, int captionSize = 0) {
    const double firstLine = w.YOf(8);
    w.Box(0, y, BandW, bottom - y, w.Words(8)).Named(QStringLiteral("FNazwaA")).CaptionFont(captionSize);
    w.RiseInBox(w.Value(PartKind::Memo, QStringLiteral("FNazwa"), QStringLiteral("P8"), 2, firstLine - 0.5,
                        BandW - 4, bottom - firstLine)
                    .Wrapped(false));
}

void Footnotes(BoundSheet& w, double y) {
    w.Grey(0, y, 95, 4, w.Words.Fixed("note.legal"), 7);
    w.Grey(95, y, BandW - 95, 4, w.Words.Fixed("note.natural"), 7);
}

// Positions of the first row of VAT-UE and of a sheet.
constexpr int UEFirst = 25, SheetFirst = 9;

// Page pageNo of form `form` of sheet d, drawn by draw on the sheet's points with the row pitch
// of its grid, whose first row begins at position first; the band lies 10 mm right of and
// 5 mm below the sheet's corner, so the pages lie on the overprint's points. The amounts in
// the sheet's formats, as the overprint prints them.
PageDescription Sheet(TFormularz form, const VatUESheet& d, int first, int pageNo,
                      void (*draw)(PageDescription&, BoundSheet&, double)) {
    const SheetBinding sheet{d.Form.Points, d.Form.Captions, d.Form.Headings, d.Boxes, 4, d.Form.Texts};
    PageDescription p =
        NewPage(QString(), {5, 2, 10, 10}, BandW, BandH, pageNo == 2,
                CornerFooter(form, pageNo, QString::fromLatin1(d.Version), BandW, BandH - 9.2));
    BoundSheet w{p, sheet};
    draw(p, w, vat_ue_wsp::RowPitch100(d.Form.Points.Records(), first, 0) / 100.0);
    return InSheetFormats(std::move(p), d.Formats);
}

void VatUEPage1(PageDescription& p, BoundSheet& w, double pitch) {
    const SheetCaptioned& cap = w.Words;
    p.Title = cap.Fixed("symbol");
    NipRow(w, 17);
    w.Title(0, 18, 40, 9, p.Title, 18);
    const QStringList title = cap.Fixed("title").split(QLatin1Char('\n'));
    for (int i = 0; i < 2; ++i)
        w.Title(42, 18 + 5 * i, BandW - 42, 5, title[i], 10);
    // The quarter and the year, their cells at the form's entries.
    w.Grey(20, 35, 34, 5, cap.Fixed("period"), 8);
    w.Box(56, 30, 22, 12, cap(4));
    w.Cells(QStringLiteral("FKwart"), QStringLiteral("Mies"), 1, w.XOf(4) - 1.5, w.YOf(4) - 1, CodeCell, 5.5);
    w.Box(78, 30, 30, 12, cap(5));
    w.CellsAt(PartKind::Year, 5, {1.5, 1}, 22, 5.5, "FRok", "Rok");
    w.Grey(0, 43, BandW, 9, cap.Fixed("basis"), 7);
    w.GreyMemo(0, 52, BandW, 11, cap.Fixed("filer"));
    w.Grey(0, 63, BandW, 9, cap.Fixed("deadline"), 7);
    w.GreyMemo(0, 72, BandW, 14, cap.Fixed("place"));
    w.Heading(86, cap.Heading("A."));
    const double office = w.Bottom(6);
    w.Text(6, 91, 0, BandW, "FUrzad");
    w.Heading(office, cap.Heading("B."));
    Footnotes(w, office + 5);
    w.Heading(office + 9, cap.Heading("B.1."), 4.5, 8);
    const double kind = KindOfTaxpayer(w, office + 13.5);
    const double address = w.YOf(8) + 14;
    Name(w, kind, address);
    w.Heading(address, cap.Heading("B.2."), 4.5, 8);
    w.Y = address + 4.5;
    // The address's frames are the page's own rather than the lead before each point.
    w.Address(9, {{10, "", false, 45},
                  {11, "", false, 125},
                  {13, "", false, 55},
                  {14, "", false, 150},
                  {15, "", false, 170},
                  {17, "", false, 85},
                  {18, "", false, 115}});
    const double top = w.Y;
    const double rows = RowTop(w.YOf(UEFirst + 2));
    w.Heading(top, cap.Heading("C."), rows - 10.5 - top);
    ColumnHeads(w, rows - 10.5, "C.amount");
    Rows(w, UEFirst, 0, 9, 1, pitch);
}

void VatUEPage2(PageDescription&, BoundSheet& w, double pitch) {
    const SheetCaptioned& cap = w.Words;
    // Part C rows 11 and 12 under the column letters.
    const double rowsC = RowTop(w.YOf(UEFirst + 4 * 10 + 2));
    Letters(w, rowsC - 3.5);
    Rows(w, UEFirst, 10, 11, 11, pitch);
    const double rowsD = RowTop(w.YOf(UEFirst + 4 * 12 + 2));
    const double endC = rowsC + 2 * pitch;
    w.Heading(endC, cap.Heading("D."), rowsD - 10.5 - endC);
    ColumnHeads(w, rowsD - 10.5, "D.amount");
    Rows(w, UEFirst, 12, 20, 1, pitch);

    // Part E: the counts of the sheets in their cells at the form's entries.
    const double e = rowsD + 9 * pitch;
    w.Heading(e, cap.Heading("E."));
    w.Grey(0, e + 5, BandW, 3.5, cap.Fixed("E.count"), 7);
    const double counts = e + 8.5, countsEnd = w.YOf(19) + 6;
    // The counts' cells carry their boxes' captions as their positions'.
    w.Box(0, counts, 95, countsEnd - counts, cap(19));
    w.CellsAt(PartKind::Month, 19, {1, 0.5}, 2 * CodeCell, 5.5).NoZero().Caption = cap(19);
    w.Box(95, counts, BandW - 95, countsEnd - counts, cap(20));
    w.CellsAt(PartKind::Month, 20, {1, 0.5}, 2 * CodeCell, 5.5).NoZero().Caption = cap(20);

    // Part F: the person signing.
    w.Heading(countsEnd, cap.Heading("F."));
    w.Grey(0, countsEnd + 5, BandW, 3.5, cap.Fixed("statement"), 7);
    // A low row: its captions a point smaller keep clear of the names.
    const double names = countsEnd + 8.5, namesEnd = w.Bottom(21);
    w.Text(21, names, 0, 95).CaptionFont(6);
    w.Text(22, 95, names, BandW - 95, namesEnd - names, cap.Words(22)).CaptionFont(6);
    const double phoneEnd = w.Bottom(23);
    w.Text(23, namesEnd, 0, 55);
    w.Box(55, namesEnd, BandW - 55, phoneEnd - namesEnd, cap(24));
    w.CellsAt(PartKind::Date, 24, {0.5, 1.5}, 42, 5.5).Caption = cap(24);
    const double sign = phoneEnd + 12;
    const SheetCaptioned closing(VatUEClosingCaptions);
    w.Box(0, phoneEnd, BandW, sign - phoneEnd, closing(25)).Named(QStringLiteral("F140"));

    // Part G: the office's boxes.
    w.Heading(sign, cap.Heading("G."));
    w.GreyBox(0, sign + 5, BandW, 30, closing(26));
    w.GreyBox(0, sign + 35, 95, 12, closing(27));
    w.GreyBox(95, sign + 35, BandW - 95, 12, closing(28));
}

// Page 1 of a sheet: its row numbers first (l1 to l21), then the header and the heads.
void SheetPage1(PageDescription& p, BoundSheet& w, double pitch) {
    const SheetCaptioned& cap = w.Words;
    p.Title = cap.Fixed("symbol");
    const double rows = RowTop(w.YOf(SheetFirst + 2));
    // The rows' labels take the first names, as on the form's design.
    Rows(w, SheetFirst, 0, 20, 1, pitch);
    NipRow(w, 14);
    w.Title(0, 15, 40, 9, p.Title, 16);
    w.Title(42, 15, BandW - 42, 5, cap.Fixed("title"), 10);
    w.Title(42, 20, BandW - 42, 5, cap.Fixed("title.2"), 10);
    // The period and the sheet's number, their cells at the form's entries.
    w.Box(70, 27, 24, 12, cap(4));
    w.Cells(QStringLiteral("FKwart"), QStringLiteral("Mies"), 1, w.XOf(4) - 1.5, w.YOf(4) - 1, CodeCell, 5.5);
    w.Box(94, 27, 30, 12, cap(5));
    w.CellsAt(PartKind::Year, 5, {1, 1}, 22, 5.5, "FRok", "Rok");
    w.Label(130, 33, 30, 4, cap(6), 7);
    w.CellsAt(PartKind::Month, 6, {1, 1}, 2 * CodeCell, 5.5, "FNrZal");
    w.Heading(48, cap.Heading("A."));
    Footnotes(w, 53);
    const double kind = KindOfTaxpayer(w, 57);
    // The note on when the sheet is used, between the period and part A.
    w.MemoBox(0, 40, BandW, 8, cap.Fixed("use") + cap.Fixed("use.whom")).Named(w.NextB()).Shade();
    const double section = rows - 15.5;
    // The name's first line lies close under the frame's top: the caption a point smaller
    // keeps clear of it.
    Name(w, kind, section, 6);
    w.Heading(section, cap.Heading("B."));
    ColumnHeads(w, rows - 10.5, "amount");
}

// Page 2 of a sheet: rows 22 to 53 under the column letters.
void SheetPage2(PageDescription&, BoundSheet& w, double pitch) {
    const double rows = RowTop(w.YOf(SheetFirst + 4 * 21 + 2));
    Rows(w, SheetFirst, 21, 52, 22, pitch);
    Letters(w, rows - 3.5);
}

} // namespace

PageDescription VatUEPage(const VatUESheet& sheet, int pageNo) {
    return Sheet(TFormularz::fmVatUE, sheet, UEFirst, pageNo, pageNo == 1 ? &VatUEPage1 : &VatUEPage2);
}

template <std::uint8_t K> PageDescription VatUESheetPage(const VatUESheet& sheet, int pageNo) {
    return Sheet(K == Kind::VatUEA ? TFormularz::fmVatUEA : TFormularz::fmVatUEB, sheet, SheetFirst, pageNo,
                 pageNo == 1 ? &SheetPage1 : &SheetPage2);
}
template PageDescription VatUESheetPage<Kind::VatUEA>(const VatUESheet&, int);
template PageDescription VatUESheetPage<Kind::VatUEB>(const VatUESheet&, int);
