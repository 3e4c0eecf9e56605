#include "Vat7Pages.h"
#include "reports/BoundSheet.h"

#include <span>
#include <vector>

namespace {

using namespace sheet;

// The band lies 10 mm right of and 5 mm below the sheet's corner on all four pages, so the
// pages lie on the overprint's points. Each row stands on the line of its position's point
// (an amount ends at its column's right edge): a data box reaches from whatever lies above
// it down to Below under that line (part C's rows as far as the sheet says), so that its
// value, written along the box's bottom, begins level with the form's entry. Heads, captions
// and grey bars fill what lies between.
// A row of part C that holds no position reaches the form's row pitch below the row above.
constexpr double RowPitch = 8.5;

constexpr double BandW = 190;
constexpr double SectionH = 5;

// The columns of the amount rows: the row's text, the base (or net value) and the tax;
// the right edge of each amount column lies a few millimetres right of where the form's
// amounts end.
struct Columns {
    double BaseX, TaxX;
    double TextW() const { return BaseX; }
    double BaseW() const { return TaxX - BaseX; }
    double TaxW() const { return BandW - TaxX; }
};
constexpr Columns Page1Columns{94, 141};
constexpr Columns Page2Columns{92, 139};

// The text broken at blanks into lines of at most chars characters, for a framed text
// that prints its lines as given.
QString Broken(const QString& text, int chars) {
    QString lines, line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > chars) {
            lines += line + QLatin1Char('\n');
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return lines + line;
}

// A row's grey text: a label in one line, a memo when longer; its lines end a millimetre
// before the amount column's frame, the grey filled up to it.
void RowText(Writer& w, double x, double y, double width, double h, const QString& text) {
    constexpr double gap = 1;
    w.RowText(x, y, width - gap, h, text, 8, 60);
    w.GreyGap(x + width - gap, y, gap, h);
}

void AmountBox(Writer& w, int pole, double x, double y, double width, double h,
               const QString& caption = QString()) {
    w.Amount(pole, x, y, width, h, caption.isEmpty() ? Numbered(pole) : caption, true);
}

// A head over the text column at Y with the amount columns' heads beside it: an empty text
// leaves the text column grey, an empty base head lets the text run over the base column.
void ColumnHeads(Writer& w, const Columns& c, double h, const QString& text, const QString& base,
                 const QString& tax) {
    const double textW = base.isEmpty() ? c.TaxX : c.TextW();
    if (text.isEmpty())
        w.Bar(0, w.Y, textW, h);
    else
        w.Grey(0, w.Y, textW, h, text, 8, true);
    if (!base.isEmpty())
        w.ColumnHead(c.BaseX, w.Y, c.BaseW(), h, base);
    w.ColumnHead(c.TaxX, w.Y, c.TaxW(), h, tax);
    w.Y += h;
}

// A row of the text, the base and the tax down to below under entry; 0 leaves a grey bar in
// the column, an empty text and no amounts a grey bar across.
void Row(Writer& w, const Columns& c, double entry, const QString& text, int base, int tax,
         double below = Below) {
    const double y = w.Y, h = w.Down(entry + below);
    if (text.isEmpty() && base == 0 && tax == 0) {
        w.Bar(0, y, BandW, h);
        return;
    }
    RowText(w, 0, y, c.TextW(), h, text);
    if (base != 0)
        AmountBox(w, base, c.BaseX, y, c.BaseW(), h);
    else
        w.Bar(c.BaseX, y, c.BaseW(), h);
    if (tax != 0)
        AmountBox(w, tax, c.TaxX, y, c.TaxW(), h);
    else
        w.Bar(c.TaxX, y, c.TaxW(), h);
}

// A row of position pole's amount in the last column on its point's line, its words over the rest.
void Single(BoundSheet& s, const Columns& c, int pole) {
    const double y = s.Y, h = s.Down(s.Bottom(pole));
    s.AmountRow(y, h, s.Words.Words(pole), pole, c.TaxX, true, 60);
}

// The address's frames are the page's own, alike on both editions, rather than the lead
// before each point.
constexpr Slot AddressFrames[] = {{11, "", false, 45},  {12, "", false, 125}, {14, "", false, 55},
                                  {15, "", false, 150}, {16, "", false, 170}, {18, "", false, 85},
                                  {19, "", false, 115}};

// The header, part A and part B of page 1.
void Header(BoundSheet& w, const Vat7Sheet& d) {
    const SheetCaptioned& cap = w.Words;
    const double top = w.Bottom(1);
    w.Box(0, 0, 95, top, cap(1));
    w.CellsAt(PartKind::Nip, 1, {CombLead, 1.5}, 59, 4.5, "FNIP");
    w.GreyBox(95, 0, 50, top, cap(2));
    w.GreyBox(145, 0, 45, top, cap(3));

    w.Label(0, top + 1, 28, 9, cap.Fixed("symbol"), 18, true);
    w.Label(30, top + 1, 160, 6, cap.Fixed("title"), 11, true);
    // The month's and the year's cells a little above the form's entry, in their boxes.
    const double period = w.YOf(4) - 5.5;
    w.Box(w.XOf(4) - 6, period, 22, 11, cap(4));
    w.CellsAt(PartKind::Month, 4, {CombLead, 1}, 11, 5, "FMies", "Mies");
    w.Box(w.XOf(5) - 5, period, 30, 11, cap(5));
    w.CellsAt(PartKind::Year, 5, {CombLead, 1}, 22, 5, "FRok", "Rok");
    w.MemoBox(d.Basis[0], d.Basis[1], d.Basis[2], d.Basis[3], Broken(cap.Fixed("basis"), d.BasisChars))
        .Named(w.NextB())
        .Shade();

    w.Y = w.YOf(6) - Below - SectionH;
    w.Section(cap.Heading("A."));
    const double purposeX = w.XOf(7, 1) - 8, office = w.Y;
    w.Text(6, office, 0, purposeX, "FUrzad");
    w.GreyBox(purposeX, office, BandW - purposeX, w.Down(w.Bottom(6)), cap(7));
    w.Squares(7, 2, BandW);

    w.Section(cap.Heading("B."));
    // The footnotes of the captions below, side by side.
    const QString notes[] = {cap.Fixed("note.legal"), cap.Fixed("note.natural")};
    for (int i = 0; i < 2; ++i)
        w.Grey(95 * i, w.Y, 95, 4, notes[i], 7);
    w.Y += 4;
    w.Section(cap.Heading("B.1."), 4.5, 8);
    const double kind = w.Y;
    w.GreyBox(0, kind, BandW, w.Down(w.YOf(9) - 3.5), cap(8));
    w.Squares(8, 2, BandW);
    // A low row: the smaller caption keeps clear of the name.
    w.Text(9, w.Y, 0, BandW, "FNazwa").CaptionFont(6);
    w.Y = w.Bottom(9);

    w.Section(cap.Heading("B.2."), 4.5, 8);
    w.Address(10, AddressFrames);
}

// Part C: its head, the column heads and the rows, each reaching below under its entry.
// The totals under it, where the sheet gives them: twice as high as a row, "Razem" and what
// the sums are (the sheet's caption of the base's position).
void Sales(BoundSheet& w, const Vat7Sheet& d) {
    const Columns& c = Page1Columns;
    const SheetCaptioned& cap = w.Words;
    for (const QString& line : cap.Heading("C.").split(QLatin1Char('\n')))
        w.Section(line, 4.5);
    const QString taxHead = cap.Fixed("C.tax");
    ColumnHeads(w, c, 6, QString(), cap.Fixed("C.base"), taxHead);
    double entry = 0;
    const double below = d.SalesBelow;
    for (const Vat7SalesRow& r : d.Sales) {
        const int first = r.Base != 0 ? r.Base : r.Tax;
        entry = first != 0 ? w.YOf(first) : entry + RowPitch;
        if (r.TaxHead) {
            ColumnHeads(w, c, entry + below - w.Y, QString(), QString(), taxHead);
            continue;
        }
        Row(w, c, entry, first != 0 ? cap.Words(first) : QString(), r.Base, r.Tax, below);
    }
    if (d.TotalBase == 0)
        return;
    w.Title(0, w.Y, c.TextW(), 5, cap.Fixed("C.total"), 9);
    w.GreyMemo(0, w.Y + 5, c.TextW(), 12, cap.Words(d.TotalBase), 7);
    AmountBox(w, d.TotalBase, c.BaseX, w.Y, c.BaseW(), 17);
    AmountBox(w, d.TotalTax, c.TaxX, w.Y, c.TaxW(), 17);
    w.Y += 17;
}

// Parts D and E of both editions from first, the position of the carried surplus: the
// carried surplus and the inventory, purchases with their net value and input tax, the
// corrections and the total, then the deductions, the amount to pay and the surplus. Returns
// the position after the surplus.
int InputTaxAndLiability(BoundSheet& w, int first) {
    const Columns& c = Page2Columns;
    const SheetCaptioned& cap = w.Words;
    // The two heads (5 mm each) over the first row, whose box begins 4 mm above its entry.
    w.Y = w.YOf(first) - 14;
    w.Section(cap.Heading("D."));
    ColumnHeads(w, c, 5, cap.Heading("D.1."), QString(), cap.Fixed("D.1.tax"));
    Single(w, c, first);
    Single(w, c, first + 1);
    ColumnHeads(w, c, 8.5, cap.Heading("D.2."), cap.Fixed("D.2.net"), cap.Fixed("D.2.tax"));
    for (int base : {first + 2, first + 4})
        Row(w, c, w.YOf(base), cap.Words(base), base, base + 1);
    w.Section(cap.Heading("D.3."), 5, 8);
    for (int i = 6; i < 9; ++i)
        Single(w, c, first + i);

    w.Section(cap.Heading("E."));
    int pole = first + 9;
    for (; pole < first + 15; ++pole)
        Single(w, c, pole);
    return pole;
}

// Part F: the grey box of the additional information with its squares on one line, each
// captioned as the sheet captions its box (a position of one box with the position's number),
// its text reaching the next square.
void Information(BoundSheet& w, std::span<const Vat7Square> squares) {
    const QString text = squares[0].Box ? w.Words(squares[0].Pole) : w.Words.Fixed("F.note");
    w.Section(w.Words.Heading("F."));
    const double y = w.Y;
    w.Bar(0, y, BandW, w.Down(w.YOf(squares[0].Pole, squares[0].Box) + 5));
    w.Note(2, y + 0.5, 186, 4, text);
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const Vat7Square& s = squares[i];
        const double x = w.XOf(s.Pole, s.Box);
        const double next =
            i + 1 < squares.size() ? w.XOf(squares[i + 1].Pole, squares[i + 1].Box) - 0.5 : BandW;
        const QString words = w.Words.Words(s.Pole, s.Box ? s.Box : 1); // a single box is the sheet's box 1
        w.Check(s.Box ? QStringLiteral("P%1_%2").arg(s.Pole).arg(s.Box) : Member(s.Pole), x,
                w.YOf(s.Pole, s.Box), s.Box ? words : Numbered(s.Pole, words),
                next - (x - 0.5 + Square + 1) - 0.5, 7);
    }
}

// The office's part ends where the instruction beside the footer begins.
constexpr double OfficeEnd = 271;

// Parts G to I and the instruction: the requests, the declarant and the office's boxes.
void Closing(BoundSheet& w, const Vat7Sheet& d) {
    const SheetCaptioned& cap = w.Words;
    const int zwrot = d.Requests, imie = d.Requests + 2;
    w.Section(cap.Heading("G."));
    const double requests = w.Y, requestsH = w.Down(w.YOf(zwrot, 1) + 5);
    w.GreyBox(0, requests, 95, requestsH, cap(zwrot));
    w.GreyBox(95, requests, 95, requestsH, cap(zwrot + 1));
    w.Squares(zwrot, 2, 95);
    w.Squares(zwrot + 1, 2, BandW);

    w.Section(cap.Heading("H."), 4.5);
    w.GreyMemo(0, w.Y, BandW, 3.5, cap.Fixed("statement"), 7);
    w.Y += 3.5;
    const double names = w.Y;
    w.Text(imie, names, 0, 50).CaptionFont(d.NamesCaption);
    w.Text(imie + 1, names, 50, BandW).CaptionFont(d.NamesCaption);
    w.Y = w.Bottom(imie);
    // One millimetre more, so that the date's cells stand clear under their caption.
    const double phone = w.Y, phoneH = w.Down(w.Bottom(imie + 3) + 1);
    const double dateBoxX = 58, signX = 120;
    w.Text(imie + 3, 0, phone, dateBoxX, phoneH, cap.Words(imie + 3));
    w.Box(dateBoxX, phone, signX - dateBoxX, phoneH, cap(imie + 4));
    w.Date(imie + 4, w.Y);
    w.Box(signX, phone, BandW - signX, phoneH, cap(imie + 2));

    w.Section(cap.Heading("I."), 4.5);
    const int office = imie + 5;
    const double remarks = w.Y;
    w.GreyBox(0, remarks, BandW, w.Down(OfficeEnd - 6.5), cap(office));
    const double receipt = w.Y, receiptH = w.Down(OfficeEnd);
    w.GreyBox(0, receipt, 95, receiptH, cap(office + 1));
    w.GreyBox(95, receipt, 95, receiptH, cap(office + 2));
    // Beside the footer.
    w.Memo(40, OfficeEnd + 1, BandW - 40, 15, cap.Fixed("instruction"));
}

// Page 1 of the edition: the header, parts A and B, and part C.
PageDescription Page1(const Vat7Sheet& d, const SheetBinding& sheet) {
    PageDescription p =
        NewPage(QString::fromUtf8(d.Title), {5, 10, 10, 10}, BandW, 290, false,
                FooterDescription{
                    TFormularz::fmVat7, 1, QString::fromLatin1(d.Version), {151.9, d.FooterTop, 38.1, 6.1}});
    BoundSheet w{p, sheet};
    if (p.Title.isEmpty())
        p.Title = w.Words.Fixed("symbol");
    Header(w, d);
    Sales(w, d);
    if (d.Design == Vat7Design::Dialog2005) {
        p.Find(QStringLiteral("FMies"))->KeepFont();
        p.Find(QStringLiteral("FRok"))->KeepFont();
    }
    return p;
}

// Page 2: parts D and E, the amounts of part E the first square of part F leaves, part F, the
// amounts after it up to the requests, and parts G to I.
PageDescription Page2(const Vat7Sheet& d, const SheetBinding& sheet) {
    PageDescription p = NewPage(
        QString(), {5, 5, 10, 10}, BandW, 287.1, true,
        FooterDescription{TFormularz::fmVat7, 2, QString::fromLatin1(d.Version), {0, 277.5, 38.1, 6.1}});
    BoundSheet w{p, sheet};
    const SheetCaptioned& cap = w.Words;
    const Columns& c = Page2Columns;
    for (int pole = InputTaxAndLiability(w, d.Input); pole < d.Squares[0].Pole; ++pole) {
        if (pole != d.Paired) {
            Single(w, c, pole);
            continue;
        }
        const double y = w.Y, h = w.Down(w.Bottom(pole));
        RowText(w, 0, y, c.TextW(), h, cap.Fixed("E.of"));
        AmountBox(w, pole, c.BaseX, y, c.BaseW(), h, cap(pole));
        AmountBox(w, pole + 1, c.TaxX, y, c.TaxW(), h, cap(pole + 1));
        ++pole;
    }
    Information(w, d.Squares);
    for (int pole = d.Squares.back().Pole + 1; pole < d.Requests; ++pole)
        Single(w, c, pole);
    Closing(w, d);
    return p;
}

} // namespace

PageDescription Vat7Page(const Vat7Sheet& d, int pageNo) {
    const SheetBinding sheet{d.Form.Points, d.Form.Captions, d.Form.Headings, d.Boxes, 4, d.Form.Texts};
    PageDescription p = pageNo == 1 ? Page1(d, sheet) : Page2(d, sheet);
    if (d.Design == Vat7Design::Pages2006)
        p.Amounts = AmountFill::CheckFirst;
    return p;
}
