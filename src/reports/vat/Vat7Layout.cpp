#include "Vat7Layout.h"

#include "reports/BoundSheet.h"
#include "reports/DescribedOnce.h"
#include "sheets/vat/FVat7Captions.h"
#include "sheets/vat/FVat7Wsp.h"
#include "sheets/vat/FVat7_9Captions.h"
#include "sheets/vat/FVat7_9Wsp.h"

#include <optional>
#include <span>

namespace {

using namespace sheet;

// The band lies 10 mm right of and 5 mm below the sheet's corner on all four pages, so the
// pages lie on the overprint's points. Each row stands on the line of its position's point
// (an amount ends at its column's right edge): a data box reaches from whatever lies above
// it down to Below under that line, so that its value, written along the box's bottom,
// begins level with the form's entry. Heads, captions and grey bars fill what lies between.
// The rows of part C of edition 9 end higher, to leave the totals under them their full
// 17 mm above the footer; their values then begin about 2 mm above the form's entry.
constexpr double Below9C = 2.5;
// A row of part C that holds no position reaches the form's row pitch below the row above.
constexpr double RowPitch = 8.5;

constexpr BoxRecords Vat7_9Boxes[] = {{7, 71}, {8, 73}, {64, 75}, {65, 77}};
constexpr SheetBinding Vat7_9Sheet{Vat7_9Wsp, Vat7_9Captions, Vat7_9Headings, Vat7_9Boxes, 4, Vat7_9Texts};
constexpr BoxRecords Vat7_8Boxes[] = {{7, 66}, {8, 68}, {56, 70}, {59, 75}, {60, 77}};
constexpr SheetBinding Vat7_8Sheet{Vat7Wsp, Vat7Captions, Vat7Headings, Vat7_8Boxes, 4, Vat7Texts};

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

// Where an edition's page 1 has the legal basis, its lines at most BasisChars long.
struct Basis {
    ReportSize Place;
    int BasisChars;
};

constexpr Basis Basis9{{0, 36, BandW, 8.5}, 150};
constexpr Basis Basis8{{110, 23.5, 80, 11}, 58};

// The address's frames are the page's own, alike on both editions, rather than the lead
// before each point.
constexpr Slot AddressFrames[] = {{11, "", false, 45},  {12, "", false, 125}, {14, "", false, 55},
                                  {15, "", false, 150}, {16, "", false, 170}, {18, "", false, 85},
                                  {19, "", false, 115}};

// The header, part A and part B of page 1.
void Header(BoundSheet& w, const Basis& g) {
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
    w.MemoBox(g.Place.Left, g.Place.Top, g.Place.Width, g.Place.Height,
              Broken(cap.Fixed("basis"), g.BasisChars))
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

// A row of part C: the base and the tax positions, on the line of the first one's point; it
// shows the sheet's caption of its first position, and a row of neither a grey bar across, or
// with TaxHead the head of the tax column over the rows of tax alone that follow it.
struct SalesRow {
    int Base;
    int Tax;
    bool TaxHead = false;
};

// The totals under part C of edition 9: twice as high as a row, "Razem" and what the sums
// are (the sheet's caption of the base's position).
struct Totals {
    int Base, Tax;
};

// Part C: its head, the column heads and the rows, each reaching below under its entry.
void Sales(BoundSheet& w, std::span<const SalesRow> rows, double below, const std::optional<Totals>& totals) {
    const Columns& c = Page1Columns;
    const SheetCaptioned& cap = w.Words;
    for (const QString& line : cap.Heading("C.").split(QLatin1Char('\n')))
        w.Section(line, 4.5);
    const QString taxHead = cap.Fixed("C.tax");
    ColumnHeads(w, c, 6, QString(), cap.Fixed("C.base"), taxHead);
    double entry = 0;
    for (const SalesRow& r : rows) {
        const int first = r.Base != 0 ? r.Base : r.Tax;
        entry = first != 0 ? w.YOf(first) : entry + RowPitch;
        if (r.TaxHead) {
            const double y = w.Y, h = w.Down(entry + below);
            w.Y = y;
            ColumnHeads(w, c, h, QString(), QString(), taxHead);
            continue;
        }
        Row(w, c, entry, first != 0 ? cap.Words(first) : QString(), r.Base, r.Tax, below);
    }
    if (!totals)
        return;
    w.Title(0, w.Y, c.TextW(), 5, cap.Fixed("C.total"), 9);
    w.GreyMemo(0, w.Y + 5, c.TextW(), 12, cap.Words(totals->Base), 7);
    AmountBox(w, totals->Base, c.BaseX, w.Y, c.BaseW(), 17);
    AmountBox(w, totals->Tax, c.TaxX, w.Y, c.TaxW(), 17);
    w.Y += 17;
}

// Page 1 under its title (none: the form's symbol).
PageDescription Page1(const QString& title, const SheetBinding& sheet, const Basis& basis,
                      std::span<const SalesRow> rows, double below, const std::optional<Totals>& totals,
                      const QString& version, double footerTop) {
    PageDescription p =
        NewPage(title, {5, 10, 10, 10}, BandW, 290, false,
                FooterDescription{TFormularz::fmVat7, 1, version, {151.9, footerTop, 38.1, 6.1}});
    BoundSheet w{p, sheet};
    if (title.isEmpty())
        p.Title = w.Words.Fixed("symbol");
    Header(w, basis);
    Sales(w, rows, below, totals);
    return p;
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

// A square of part F: its position and box (0: a position of one square, at its own point).
struct InfoSquare {
    int Pole, Box;
};

// Part F: the grey box of the additional information with its squares on one line, each
// captioned as the sheet captions its box (a position of one box with the position's number),
// its text reaching the next square.
void Information(BoundSheet& w, const QString& text, std::span<const InfoSquare> squares) {
    w.Section(w.Words.Heading("F."));
    const double y = w.Y;
    w.Bar(0, y, BandW, w.Down(w.YOf(squares[0].Pole, squares[0].Box) + 5));
    w.Note(2, y + 0.5, 186, 4, text);
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const InfoSquare& s = squares[i];
        const double x = w.XOf(s.Pole, s.Box);
        const double next =
            i + 1 < squares.size() ? w.XOf(squares[i + 1].Pole, squares[i + 1].Box) - 0.5 : BandW;
        const QString words = w.Words.Words(s.Pole, s.Box ? s.Box : 1); // a single box is the sheet's box 1
        w.Check(s.Box ? QStringLiteral("P%1_%2").arg(s.Pole).arg(s.Box) : Member(s.Pole), x,
                w.YOf(s.Pole, s.Box), s.Box ? words : Numbered(s.Pole, words),
                next - (x - 0.5 + Square + 1) - 0.5, 7);
    }
}

// The positions of parts G and H of page 2.
struct ClosingGrid {
    int Zwrot, Imie;  // the refund request's and the first name's positions
    int NamesCaption; // the caption size of the names' row: smaller where the row is low
};

constexpr ClosingGrid Closing9{64, 66, 7};
constexpr ClosingGrid Closing8{59, 61, 6};

// The office's part ends where the instruction beside the footer begins.
constexpr double OfficeEnd = 271;

// Parts G to I and the instruction: the requests, the declarant and the office's boxes.
void Closing(BoundSheet& w, const ClosingGrid& g) {
    const SheetCaptioned& cap = w.Words;
    const int zwrot = g.Zwrot, imie = g.Imie;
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
    w.Text(imie, names, 0, 50).CaptionFont(g.NamesCaption);
    w.Text(imie + 1, names, 50, BandW).CaptionFont(g.NamesCaption);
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

PageDescription Page2Frame(const QString& version) {
    return NewPage(QString(), {5, 5, 10, 10}, BandW, 287.1, true,
                   FooterDescription{TFormularz::fmVat7, 2, version, {0, 277.5, 38.1, 6.1}});
}

} // namespace

const PageDescription& Vat7_9Page1() {
    return DescribedOnce<[] {
        constexpr SalesRow rows[] = {
            {20, 0}, {21, 0}, {22, 0},  {23, 0},  {24, 25}, {26, 27}, {28, 29},
            {30, 0}, {31, 0}, {32, 33}, {34, 35}, {36, 37}, {0, 38},  {0, 39},
        };
        // The footer stands under the totals, where it stands on page 2.
        PageDescription p =
            Page1(QString(), Vat7_9Sheet, Basis9, rows, Below9C, Totals{40, 41}, QStringLiteral("9"), 277.5);
        p.Amounts = AmountFill::CheckFirst;
        return p;
    }>();
}

const PageDescription& Vat7_9Page2() {
    return DescribedOnce<[] {
        PageDescription p = Page2Frame(QStringLiteral("9"));
        p.Amounts = AmountFill::CheckFirst;
        BoundSheet w{p, Vat7_9Sheet};
        const SheetCaptioned& cap = w.Words;
        const Columns& c = Page2Columns;
        const int pole = InputTaxAndLiability(w, 42);
        {
            const double y = w.Y, h = w.Down(w.Bottom(pole));
            RowText(w, 0, y, c.TextW(), h, cap.Fixed("E.of"));
            AmountBox(w, pole, c.BaseX, y, c.BaseW(), h, cap(pole));
            AmountBox(w, pole + 1, c.TaxX, y, c.TaxW(), h, cap(pole + 1));
        }
        Single(w, c, pole + 2);
        constexpr InfoSquare squares[] = {{60, 0}, {61, 0}, {62, 0}, {63, 0}};
        Information(w, cap.Fixed("F.note"), squares);
        Closing(w, Closing9);
        return p;
    }>();
}

const PageDescription& Vat7_8Page1() {
    return DescribedOnce<[] {
        constexpr SalesRow rows[] = {
            {20, 0},  {21, 0},  {22, 23}, {24, 25},     {26, 27}, {28, 0}, {29, 0}, {0, 0},
            {30, 31}, {32, 33}, {34, 35}, {0, 0, true}, {0, 36},  {0, 37}, {0, 38},
        };
        // The edition's own design names its report so.
        PageDescription p = Page1(QStringLiteral("VAT-R"), Vat7_8Sheet, Basis8, rows, Below, std::nullopt,
                                  QStringLiteral("8"), 280.5);
        // The period keeps the design font on this edition.
        p.Find(QStringLiteral("FMies"))->KeepFont();
        p.Find(QStringLiteral("FRok"))->KeepFont();
        return p;
    }>();
}

const PageDescription& Vat7_8Page2() {
    return DescribedOnce<[] {
        PageDescription p = Page2Frame(QStringLiteral("8"));
        BoundSheet w{p, Vat7_8Sheet};
        const Columns& c = Page2Columns;
        const int pole = InputTaxAndLiability(w, 39);
        for (int k : {pole, pole + 1})
            Single(w, c, k);
        constexpr InfoSquare squares[] = {{56, 1}, {56, 2}, {56, 3}, {56, 4}, {56, 5}};
        Information(w, w.Words(56), squares);
        for (int k : {57, 58})
            Single(w, c, k);
        Closing(w, Closing8);
        return p;
    }>();
}
