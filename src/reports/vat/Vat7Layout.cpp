#include "Vat7Layout.h"

#include "records/vat/Vat7FormTexts.h"
#include "reports/DescribedOnce.h"
#include "reports/SheetCaptioned.h"
#include "reports/SheetWriter.h"
#include "sheets/vat/FVat7Captions.h"
#include "sheets/vat/FVat7_9Captions.h"

#include <optional>
#include <span>

namespace {

using namespace sheet;

// Every place is in millimetres on the band, which lies 10 mm right of and 5 mm below the
// sheet's corner on all four pages. The pages follow the rows of the paper form: each row
// is given by the line where its entry begins on the form (the top of the written text;
// an amount ends at its column's right edge). A data box reaches from whatever lies above
// it down to Below under that line, so that its value, written along the box's bottom,
// begins level with the form's entry. Heads, captions and grey bars fill what lies between.
// The rows of part C of edition 9 end higher, to leave the totals under them their full
// 17 mm above the footer; their values then begin about 2 mm above the form's entry.
constexpr double Below9C = 2.5;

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

// Where a cross or an entry begins.
struct Spot {
    double X, Y;
};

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
    w.Add(page::Label(x + width - gap, y, gap, h, QString()).Shade());
}

void AmountBox(Writer& w, int pole, double x, double y, double width, double h,
               const QString& caption = QString()) {
    w.Add(page::Amount(pole, x, y, width, h, caption.isEmpty() ? QStringLiteral("%1.").arg(pole) : caption));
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

// A row of one amount in the last column, its text over the rest.
void Single(Writer& w, const Columns& c, double entry, const QString& text, int pole) {
    const double y = w.Y, h = w.Down(entry + Below);
    w.AmountRow(y, h, text, pole, c.TaxX, true, 60);
}

// The rows of page 1 above part C, given by their entry lines; the two editions differ in
// where the rows lie and where the legal basis stands.
struct HeaderGrid {
    Spot Nip, Month, Year;
    ReportSize Basis; // the legal basis, its lines at most BasisChars long
    int BasisChars;
    double Office; // the tax office and the purpose of the declaration
    SheetSquare Purpose[2];
    SheetSquare Kind[2]; // the kind of taxpayer
    double Name;
    double Address[3];
};

constexpr HeaderGrid Header9{
    {7, 11.5},
    {61, 29.5},
    {82, 29.5},
    {0, 36, BandW, 8.5},
    150,
    54.5,
    {{"P7_1", 120, 55}, {"P7_2", 160, 55}},
    {{"P8_1", 37, 80.5}, {"P8_2", 126, 80.5}},
    88.5,
    {105.5, 114, 122.5},
};

constexpr HeaderGrid Header8{
    {9, 12},
    {63, 29},
    {84, 29},
    {110, 23.5, 80, 11},
    58,
    46.5,
    {{"P7_1", 122, 47}, {"P7_2", 161, 47}},
    {{"P8_1", 51, 72.5}, {"P8_2", 140, 72.5}},
    80,
    {96.5, 105, 113.5},
};

// The header, part A and part B of page 1.
void Header(Writer& w, const HeaderGrid& g, const SheetCaptioned& cap) {
    const double top = g.Nip.Y + Below;
    w.Box(0, 0, 95, top, cap(1));
    w.Add(page::NipCells(QStringLiteral("FNIP"), QStringLiteral("P1"), g.Nip.X - 2, g.Nip.Y - 1.5, 59, 4.5));
    w.GreyBox(95, 0, 50, top, cap(2));
    w.GreyBox(145, 0, 45, top, cap(3));

    w.Add(page::Label(0, top + 1, 28, 9, QStringLiteral("VAT-7")).Font(18, true));
    w.Add(page::Label(30, top + 1, 160, 6, QStringLiteral("DEKLARACJA DLA PODATKU OD TOWARÓW I USŁUG"))
              .Font(11, true));
    // The month's and the year's cells a little above the form's entry, in their boxes.
    const double period = g.Month.Y - 5.5;
    w.Box(g.Month.X - 6, period, 22, 11, cap(4));
    w.Add(page::MonthCells(QStringLiteral("FMies"), QStringLiteral("Mies"), g.Month.X - 2, g.Month.Y - 1, 11,
                           5));
    w.Box(g.Year.X - 5, period, 30, 11, cap(5));
    w.Add(page::YearCells(QStringLiteral("FRok"), QStringLiteral("Rok"), g.Year.X - 2, g.Year.Y - 1, 22, 5));
    w.Add(page::MemoBox(g.Basis.Left, g.Basis.Top, g.Basis.Width, g.Basis.Height,
                        Broken(vat7texts::PodstawaPrawna(), g.BasisChars))
              .Named(w.NextB())
              .Font(7)
              .Shade());

    w.Y = g.Office - Below - SectionH;
    w.Section(cap.Heading("A."));
    const double purposeX = g.Purpose[0].X - 8, office = w.Y, officeH = w.Down(g.Office + Below);
    w.Add(page::Text(QStringLiteral("FUrzad"), QStringLiteral("P6"), 0, office, purposeX, officeH, cap(6)));
    w.GreyBox(purposeX, office, BandW - purposeX, officeH, cap(7));
    w.Checks(cap.Squares(7, g.Purpose), 7, BandW);

    w.Section(cap.Heading("B."));
    // The footnotes of the captions below, side by side.
    const QString notes[] = {QStringLiteral("* - dotyczy podatnika niebędącego osobą fizyczną"),
                             QStringLiteral("** - dotyczy podatnika będącego osobą fizyczną")};
    for (int i = 0; i < 2; ++i)
        w.Add(page::Label(95 * i, w.Y, 95, 4, notes[i]).Named(w.NextL()).Font(7).Shade());
    w.Y += 4;
    w.Section(cap.Heading("B.1."), 4.5, 8);
    const double kind = w.Y;
    w.GreyBox(0, kind, BandW, w.Down(g.Name - 3.5), cap(8));
    w.Checks(cap.Squares(8, g.Kind), 8, BandW);
    const double name = w.Y;
    w.Add(page::Text(QStringLiteral("FNazwa"), QStringLiteral("P9"), 0, name, BandW, w.Down(g.Name + Below),
                     cap(9))
              .CaptionFont(6)); // a low row: the smaller caption keeps clear of the name

    w.Section(cap.Heading("B.2."), 4.5, 8);
    cap.AddressRows(w, 10, {g.Address[0], g.Address[1], g.Address[2]}, {45, 125, 55, 150, 170, 85, 115});
}

// A row of part C: the line of its entry, the base and the tax positions; it shows the sheet's
// caption of its first position, and a row of neither a grey bar across.
struct SalesRow {
    double Entry;
    int Base;
    int Tax;
};

// The totals under part C of edition 9: twice as high as a row, "Razem" and what the sums
// are (the sheet's caption of the base's position).
struct Totals {
    int Base, Tax;
};

// Part C: its head, the column heads and the rows, each reaching below under its entry.
void Sales(Writer& w, const SheetCaptioned& cap, std::span<const SalesRow> rows, double below,
           const std::optional<Totals>& totals) {
    const Columns& c = Page1Columns;
    for (const QString& line : cap.Heading("C.").split(QLatin1Char('\n')))
        w.Section(line, 4.5);
    ColumnHeads(w, c, 6, QString(), QStringLiteral("Podstawa opodatkowania w zł"),
                QStringLiteral("Podatek należny w zł"));
    for (const SalesRow& r : rows) {
        const int first = r.Base != 0 ? r.Base : r.Tax;
        Row(w, c, r.Entry, first != 0 ? cap.Words(first) : QString(), r.Base, r.Tax, below);
    }
    if (!totals)
        return;
    w.Title(0, w.Y, c.TextW(), 5, QStringLiteral("Razem"), 9);
    w.GreyMemo(0, w.Y + 5, c.TextW(), 12, cap.Words(totals->Base), 7);
    AmountBox(w, totals->Base, c.BaseX, w.Y, c.BaseW(), 17);
    AmountBox(w, totals->Tax, c.TaxX, w.Y, c.TaxW(), 17);
    w.Y += 17;
}

PageDescription Page1(const QString& title, const HeaderGrid& grid, const SheetCaptioned& cap,
                      std::span<const SalesRow> rows, double below, const std::optional<Totals>& totals,
                      const QString& version, double footerTop) {
    PageDescription p =
        NewPage(title, {5, 10, 10, 10}, BandW, 290, false,
                FooterDescription{TFormularz::fmVat7, 1, version, {151.9, footerTop, 38.1, 6.1}});
    Writer w{p};
    Header(w, grid, cap);
    Sales(w, cap, rows, below, totals);
    return p;
}

const QString Pouczenie = QStringLiteral(
    "Pouczenie\nW przypadku niewpłacenia w obowiązującym terminie kwoty podatku podlegającej wpłacie do "
    "urzędu "
    "skarbowego lub wpłacenia jej w niepełnej wysokości niniejsza deklaracja stanowi podstawę do wystawienia "
    "tytułu wykonawczego, zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym "
    "w administracji.");

// Parts D and E of both editions from first, the position of the carried surplus, given
// the entry line d of that first row: the carried surplus and the inventory, purchases with
// their net value and input tax, the corrections and the total, then the deductions, the
// amount to pay and the surplus. Returns the position after the surplus.
int InputTaxAndLiability(Writer& w, const SheetCaptioned& cap, double d, int first) {
    const Columns& c = Page2Columns;
    // The two heads (5 mm each) over the first row, whose box begins 4 mm above its entry.
    w.Y = d - 14;
    w.Section(cap.Heading("D."));
    ColumnHeads(w, c, 5, cap.Heading("D.1."), QString(), QStringLiteral("Podatek do odliczenia w zł"));
    Single(w, c, d, cap.Words(first), first);
    Single(w, c, d + 8.5, cap.Words(first + 1), first + 1);
    ColumnHeads(w, c, 8.5, cap.Heading("D.2."), QStringLiteral("Wartość netto w zł"),
                QStringLiteral("Podatek naliczony w zł"));
    Row(w, c, d + 25.5, cap.Words(first + 2), first + 2, first + 3);
    Row(w, c, d + 34, cap.Words(first + 4), first + 4, first + 5);
    w.Section(cap.Heading("D.3."));
    for (int i = 0; i < 3; ++i)
        Single(w, c, d + 50.5 + 8.5 * i, cap.Words(first + 6 + i), first + 6 + i);

    w.Section(cap.Heading("E."));
    int pole = first + 9;
    for (double entry = d + 84.5; pole < first + 15; ++pole, entry += 8.5)
        Single(w, c, entry, cap.Words(pole), pole);
    return pole;
}

// A square of part F: its member, where its cross begins, and its position and box.
struct InfoSquare {
    const char* Member;
    double X, Y;
    int Pole, Box;
};

// Part F: the grey box of the additional information with its squares on one line, each
// captioned as the sheet captions its box (a position of one box with the position's number),
// its text reaching the next square.
void Information(Writer& w, const SheetCaptioned& cap, const QString& text,
                 std::span<const InfoSquare> squares) {
    w.Section(cap.Heading("F."));
    const double y = w.Y;
    w.Bar(0, y, BandW, w.Down(squares[0].Y + 5));
    w.Add(page::Label(2, y + 0.5, 186, 4, text).Font(7));
    const bool ownPositions = squares.front().Pole != squares.back().Pole; // a position a square
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const InfoSquare& s = squares[i];
        const double next = i + 1 < squares.size() ? squares[i + 1].X - 0.5 : BandW;
        const QString words = cap.Words(s.Pole, s.Box);
        w.Check(QString::fromLatin1(s.Member), s.X, s.Y, ownPositions ? Numbered(s.Pole, words) : words,
                next - (s.X - 0.5 + Square + 1) - 0.5, 7);
    }
}

// The rows of parts G and H of page 2, given by their entry lines, and the positions.
struct ClosingGrid {
    SheetSquare Requests[4]; // the refund and the accelerated refund: yes, no
    double Names;            // the declarant's first name and surname
    double Phone;            // the telephone and the date
    double DateX;
    int Zwrot, Imie;  // the refund request's and the first name's positions
    int NamesCaption; // the caption size of the names' row: smaller where the row is low
};

constexpr ClosingGrid Closing9{
    {{"P64_1", 40, 208}, {"P64_2", 66, 208}, {"P65_1", 132, 208}, {"P65_2", 158, 208}},
    225,
    233.5,
    79,
    64,
    66,
    7,
};

constexpr ClosingGrid Closing8{
    {{"P59_1", 40, 223}, {"P59_2", 65, 223}, {"P60_1", 132, 223}, {"P60_2", 157, 223}},
    239.5,
    248,
    78,
    59,
    61,
    6,
};

// The office's part ends where the instruction beside the footer begins.
constexpr double OfficeEnd = 271;

// Parts G to I and the instruction: the requests, the declarant and the office's boxes.
void Closing(Writer& w, const ClosingGrid& g, const SheetCaptioned& cap) {
    const int zwrot = g.Zwrot, imie = g.Imie;
    w.Section(cap.Heading("G."));
    const double requests = w.Y, requestsH = w.Down(g.Requests[0].Y + 5);
    w.GreyBox(0, requests, 95, requestsH, cap(zwrot));
    w.GreyBox(95, requests, 95, requestsH, cap(zwrot + 1));
    const auto squares = cap.Squares(zwrot, g.Requests, 2);
    w.Checks(std::span(squares).first(2), 8, 95);
    w.Checks(std::span(squares).last(2), 8, BandW);

    w.Section(cap.Heading("H."), 4.5);
    w.GreyMemo(0, w.Y, BandW, 3.5, vat7texts::Oswiadczenie(), 7);
    w.Y += 3.5;
    const auto field = [](int pole) { return QStringLiteral("F%1").arg(pole); };
    const auto member = [](int pole) { return QStringLiteral("P%1").arg(pole); };
    const double names = w.Y, namesH = w.Down(g.Names + Below);
    w.Add(page::Text(field(imie), member(imie), 0, names, 50, namesH, cap(imie)).CaptionFont(g.NamesCaption));
    w.Add(page::Text(field(imie + 1), member(imie + 1), 50, names, BandW - 50, namesH, cap(imie + 1))
              .CaptionFont(g.NamesCaption));
    // One millimetre more, so that the date's cells stand clear under their caption.
    const double phone = w.Y, phoneH = w.Down(g.Phone + Below + 1);
    const double dateX = g.DateX - 2, dateBoxX = 58, signX = 120;
    w.Add(page::Text(field(imie + 3), member(imie + 3), 0, phone, dateBoxX, phoneH, cap(imie + 3)));
    w.Box(dateBoxX, phone, signX - dateBoxX, phoneH, cap(imie + 4));
    w.Add(page::DateCells(field(imie + 4), member(imie + 4), dateX, g.Phone - 0.5, 42, 5));
    w.Box(signX, phone, BandW - signX, phoneH, cap(imie + 2));

    w.Section(cap.Heading("I."), 4.5);
    const int office = imie + 5;
    const double remarks = w.Y;
    w.GreyBox(0, remarks, BandW, w.Down(OfficeEnd - 6.5), cap(office));
    const double receipt = w.Y, receiptH = w.Down(OfficeEnd);
    w.GreyBox(0, receipt, 95, receiptH, cap(office + 1));
    w.GreyBox(95, receipt, 95, receiptH, cap(office + 2));
    // Beside the footer.
    w.Add(page::Memo(40, OfficeEnd + 1, BandW - 40, 15, Pouczenie).Font(7));
}

PageDescription Page2Frame(const QString& version) {
    return NewPage(QString(), {5, 5, 10, 10}, BandW, 287.1, true,
                   FooterDescription{TFormularz::fmVat7, 2, version, {0, 277.5, 38.1, 6.1}});
}

} // namespace

const PageDescription& Vat7_9Page1() {
    return DescribedOnce<[] {
        constexpr SalesRow rows[] = {
            {147, 20, 0},    {155.5, 21, 0},  {164, 22, 0},   {172.5, 23, 0}, {181, 24, 25},
            {189.5, 26, 27}, {198, 28, 29},   {206.5, 30, 0}, {215, 31, 0},   {223.5, 32, 33},
            {232, 34, 35},   {240.5, 36, 37}, {249, 0, 38},   {257.5, 0, 39},
        };
        // The footer stands under the totals, where it stands on page 2.
        PageDescription p = Page1(QStringLiteral("VAT-7"), Header9, {Vat7_9Captions, Vat7_9Headings}, rows,
                                  Below9C, Totals{40, 41}, QStringLiteral("9"), 277.5);
        p.Amounts = AmountFill::CheckFirst;
        return p;
    }>();
}

const PageDescription& Vat7_9Page2() {
    return DescribedOnce<[] {
        PageDescription p = Page2Frame(QStringLiteral("9"));
        p.Amounts = AmountFill::CheckFirst;
        const SheetCaptioned cap(Vat7_9Captions, Vat7_9Headings);
        Writer w{p};
        const Columns& c = Page2Columns;
        const double d = 28;
        const int pole = InputTaxAndLiability(w, cap, d, 42);
        {
            const double y = w.Y, h = w.Down(d + 135.5 + Below);
            RowText(w, 0, y, c.TextW(), h, QStringLiteral("w tym:"));
            AmountBox(w, pole, c.BaseX, y, c.BaseW(), h, cap(pole));
            AmountBox(w, pole + 1, c.TaxX, y, c.TaxW(), h, cap(pole + 1));
        }
        Single(w, c, d + 144, cap.Words(pole + 2), pole + 2);
        constexpr InfoSquare squares[] = {{"P60", 13, 191, 60, 1},
                                          {"P61", 58, 191, 61, 1},
                                          {"P62", 104, 191, 62, 1},
                                          {"P63", 150, 191, 63, 1}};
        Information(w, cap,
                    QStringLiteral("Zaznaczyć właściwe kwadraty, jeżeli w okresie rozliczeniowym podatnik "
                                   "dokonał czynności, o których mowa w:"),
                    squares);
        Closing(w, Closing9, cap);
        return p;
    }>();
}

const PageDescription& Vat7_8Page1() {
    return DescribedOnce<[] {
        constexpr SalesRow rows[] = {
            {138.5, 20, 0},  {147, 21, 0},   {155.5, 22, 23}, {164, 24, 25},   {172.5, 26, 27},
            {181, 28, 0},    {189.5, 29, 0}, {198, 0, 0},     {205.5, 30, 31}, {214, 32, 33},
            {222.5, 34, 35}, {231, 0, 0},    {239.5, 0, 36},  {248, 0, 37},    {256.5, 0, 38},
        };
        // The edition's own design names its report so.
        PageDescription p = Page1(QStringLiteral("VAT-R"), Header8, {Vat7Captions, Vat7Headings}, rows, Below,
                                  std::nullopt, QStringLiteral("8"), 280.5);
        // The period keeps the design font on this edition.
        p.Find(QStringLiteral("FMies"))->KeepFont();
        p.Find(QStringLiteral("FRok"))->KeepFont();
        return p;
    }>();
}

const PageDescription& Vat7_8Page2() {
    return DescribedOnce<[] {
        PageDescription p = Page2Frame(QStringLiteral("8"));
        const SheetCaptioned cap(Vat7Captions, Vat7Headings);
        Writer w{p};
        const Columns& c = Page2Columns;
        const double d = 27;
        const int pole = InputTaxAndLiability(w, cap, d, 39);
        Single(w, c, d + 135.5, cap.Words(pole), pole);
        Single(w, c, d + 144, cap.Words(pole + 1), pole + 1);
        constexpr InfoSquare squares[] = {{"P56_1", 16, 189, 56, 1},
                                          {"P56_2", 54, 189, 56, 2},
                                          {"P56_3", 92, 189, 56, 3},
                                          {"P56_4", 130, 189, 56, 4},
                                          {"P56_5", 156, 189, 56, 5}};
        Information(w, cap, cap(56), squares);
        Single(w, c, 197, cap.Words(57), 57);
        Single(w, c, 205.5, cap.Words(58), 58);
        Closing(w, Closing8, cap);
        return p;
    }>();
}
