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
    w.Section(QStringLiteral("A. MIEJSCE I CEL SKŁADANIA DEKLARACJI"));
    const double purposeX = g.Purpose[0].X - 8, office = w.Y, officeH = w.Down(g.Office + Below);
    w.Add(page::Text(QStringLiteral("FUrzad"), QStringLiteral("P6"), 0, office, purposeX, officeH, cap(6)));
    w.GreyBox(purposeX, office, BandW - purposeX, officeH, QStringLiteral("7. Cel złożenia formularza:"));
    w.Checks(cap.Squares(7, g.Purpose), 7, BandW);

    w.Section(QStringLiteral("B. DANE PODATNIKA"));
    // The footnotes of the captions below, side by side.
    const QString notes[] = {QStringLiteral("* - dotyczy podatnika niebędącego osobą fizyczną"),
                             QStringLiteral("** - dotyczy podatnika będącego osobą fizyczną")};
    for (int i = 0; i < 2; ++i)
        w.Add(page::Label(95 * i, w.Y, 95, 4, notes[i]).Named(w.NextL()).Font(7).Shade());
    w.Y += 4;
    w.Section(QStringLiteral("B.1. DANE IDENTYFIKACYJNE"), 4.5, 8);
    const double kind = w.Y;
    w.GreyBox(0, kind, BandW, w.Down(g.Name - 3.5), QStringLiteral("8. Rodzaj podatnika:"));
    w.Checks(cap.Squares(8, g.Kind), 8, BandW);
    const double name = w.Y;
    w.Add(page::Text(QStringLiteral("FNazwa"), QStringLiteral("P9"), 0, name, BandW, w.Down(g.Name + Below),
                     cap(9))
              .CaptionFont(6)); // a low row: the smaller caption keeps clear of the name

    w.Section(QStringLiteral("B.2. ADRES SIEDZIBY* / ADRES ZAMIESZKANIA**"), 4.5, 8);
    cap.AddressRows(w, 10, {g.Address[0], g.Address[1], g.Address[2]}, {45, 125, 55, 150, 170, 85, 115});
}

// A row of part C: the line of its entry, its text, the base and the tax positions. A row
// of amounts with no text of its own shows the sheet's caption of its first position.
struct SalesRow {
    double Entry;
    QString Text;
    int Base;
    int Tax;
};

// The totals under part C of edition 9: twice as high as a row, "Razem" and what the sums are.
struct Totals {
    int Base, Tax;
    QString Sums;
};

// Part C: its head, the column heads and the rows, each reaching below under its entry.
void Sales(Writer& w, const SheetCaptioned& cap, std::span<const SalesRow> rows, double below,
           const std::optional<Totals>& totals) {
    const Columns& c = Page1Columns;
    w.Section(QStringLiteral("C. ROZLICZENIE TRANSAKCJI PODLEGAJĄCYCH OPODATKOWANIU ORAZ PODATKU"), 4.5);
    w.Section(QStringLiteral("NALEŻNEGO, A TAKŻE TRANSAKCJI WYKONYWANYCH POZA TERYTORIUM KRAJU"), 4.5);
    ColumnHeads(w, c, 6, QString(), QStringLiteral("Podstawa opodatkowania w zł"),
                QStringLiteral("Podatek należny w zł"));
    for (const SalesRow& r : rows) {
        const int first = r.Base != 0 ? r.Base : r.Tax;
        Row(w, c, r.Entry, r.Text.isEmpty() && first != 0 ? cap.Words(first) : r.Text, r.Base, r.Tax, below);
    }
    if (!totals)
        return;
    w.Title(0, w.Y, c.TextW(), 5, QStringLiteral("Razem"), 9);
    w.GreyMemo(0, w.Y + 5, c.TextW(), 12, totals->Sums, 7);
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
int InputTaxAndLiability(Writer& w, double d, int first) {
    const Columns& c = Page2Columns;
    // The two heads (5 mm each) over the first row, whose box begins 4 mm above its entry.
    w.Y = d - 14;
    w.Section(QStringLiteral("D. ROZLICZENIE PODATKU NALICZONEGO"));
    ColumnHeads(w, c, 5, QStringLiteral("D.1. PRZENIESIENIA"), QString(),
                QStringLiteral("Podatek do odliczenia w zł"));
    Single(w, c, d, vat7texts::Nadwyzka(), first);
    Single(w, c, d + 8.5, vat7texts::Spis(), first + 1);
    ColumnHeads(w, c, 8.5,
                QStringLiteral("D.2. NABYCIE TOWARÓW I USŁUG ORAZ PODATEK NALICZONY Z UWZGLĘDNIENIEM KOREKT"),
                QStringLiteral("Wartość netto w zł"), QStringLiteral("Podatek naliczony w zł"));
    Row(w, c, d + 25.5, vat7texts::SrodkiTrwale(), first + 2, first + 3);
    Row(w, c, d + 34, vat7texts::Pozostale(), first + 4, first + 5);
    w.Section(QStringLiteral("D.3. PODATEK NALICZONY – DO ODLICZENIA (w zł)"));
    Single(w, c, d + 50.5, vat7texts::KorektaSrodkow(), first + 6);
    Single(w, c, d + 59, vat7texts::KorektaPozostalych(), first + 7);
    Single(w, c, d + 67.5, vat7texts::RazemNaliczony(), first + 8);

    w.Section(QStringLiteral("E. OBLICZENIE WYSOKOŚCI ZOBOWIĄZANIA PODATKOWEGO LUB KWOTY ZWROTU (w zł)"));
    const QString texts[] = {
        vat7texts::KasyOdliczenie(), vat7texts::Zaniechanie(),         vat7texts::DoWplaty(),
        vat7texts::KasyZwrot(),      vat7texts::NadwyzkaNaliczonego(), vat7texts::DoZwrotu()};
    int pole = first + 9;
    double entry = d + 84.5;
    for (const QString& text : texts) {
        Single(w, c, entry, text, pole++);
        entry += 8.5;
    }
    return pole;
}

// Part F: the grey box of the additional information with its squares on one line.
void Information(Writer& w, const QString& text, std::span<const Choice> squares) {
    w.Section(QStringLiteral("F. INFORMACJE DODATKOWE"));
    const double y = w.Y;
    w.Bar(0, y, BandW, w.Down(squares[0].Y + 5));
    w.Add(page::Label(2, y + 0.5, 186, 4, text).Font(7));
    w.Checks(squares, 7, BandW);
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
    w.Section(QStringLiteral("G. INFORMACJA O ZAŁĄCZNIKACH"));
    const double requests = w.Y, requestsH = w.Down(g.Requests[0].Y + 5);
    w.GreyBox(0, requests, 95, requestsH, cap(zwrot));
    w.GreyBox(95, requests, 95, requestsH, cap(zwrot + 1));
    const auto squares = cap.Squares(zwrot, g.Requests, 2);
    w.Checks(std::span(squares).first(2), 8, 95);
    w.Checks(std::span(squares).last(2), 8, BandW);

    w.Section(QStringLiteral("H. OŚWIADCZENIE PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA"), 4.5);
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
    w.Box(dateBoxX, phone, signX - dateBoxX, phoneH,
          QStringLiteral("%1. Data wypełnienia (dzień-miesiąc-rok)").arg(imie + 4));
    w.Add(page::DateCells(field(imie + 4), member(imie + 4), dateX, g.Phone - 0.5, 42, 5));
    w.Box(signX, phone, BandW - signX, phoneH, cap(imie + 2));

    w.Section(QStringLiteral("I. ADNOTACJE URZĘDU SKARBOWEGO"), 4.5);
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

// Row i of part C of edition 9.
const QString& Row9(int i) {
    return vat7texts::SalesRows9()[std::size_t(i)];
}

} // namespace

const PageDescription& Vat7_9Page1() {
    return DescribedOnce<[] {
        const SalesRow rows[] = {
            {147, Row9(0), 20, 0},    {155.5, Row9(1), 21, 0},  {164, Row9(2), 22, 0},
            {172.5, Row9(3), 23, 0},  {181, Row9(4), 24, 25},   {189.5, Row9(5), 26, 27},
            {198, Row9(6), 28, 29},   {206.5, Row9(7), 30, 0},  {215, Row9(8), 31, 0},
            {223.5, Row9(9), 32, 33}, {232, Row9(10), 34, 35},  {240.5, Row9(11), 36, 37},
            {249, Row9(12), 0, 38},   {257.5, Row9(13), 0, 39},
        };
        // The footer stands under the totals, where it stands on page 2.
        PageDescription p =
            Page1(QStringLiteral("VAT-7"), Header9, Vat7_9Captions, rows, Below9C,
                  Totals{40, 41,
                         QStringLiteral(
                             "Suma kwot z poz. 20, 21, 22, 24, 26, 28, 30, 31, 32, 34 i 36 oraz suma kwot z "
                             "poz. 25, 27, 29, 33, 35, 37 i 38 pomniejszona o kwotę z poz. 39")},
                  QStringLiteral("9"), 277.5);
        p.Amounts = AmountFill::CheckFirst;
        return p;
    }>();
}

const PageDescription& Vat7_9Page2() {
    return DescribedOnce<[] {
        PageDescription p = Page2Frame(QStringLiteral("9"));
        p.Amounts = AmountFill::CheckFirst;
        const SheetCaptioned cap(Vat7_9Captions);
        Writer w{p};
        const Columns& c = Page2Columns;
        const double d = 28;
        const int pole = InputTaxAndLiability(w, d, 42);
        {
            const double y = w.Y, h = w.Down(d + 135.5 + Below);
            RowText(w, 0, y, c.TextW(), h, QStringLiteral("w tym:"));
            AmountBox(w, pole, c.BaseX, y, c.BaseW(), h, cap(pole));
            AmountBox(w, pole + 1, c.TaxX, y, c.TaxW(), h, cap(pole + 1));
        }
        Single(w, c, d + 144, vat7texts::DoPrzeniesienia(), pole + 2);
        static constexpr Choice squares[] = {
            {"P60", 13, 191, "60. art. 119 ustawy"},
            {"P61", 58, 191, "61. art. 120 ust. 4 lub 5 ustawy"},
            {"P62", 104, 191, "62. art. 122 ustawy"},
            {"P63", 150, 191, "63. art. 136 ustawy"},
        };
        Information(w,
                    QStringLiteral("Zaznaczyć właściwe kwadraty, jeżeli w okresie rozliczeniowym podatnik "
                                   "dokonał czynności, o których mowa w:"),
                    squares);
        Closing(w, Closing9, cap);
        return p;
    }>();
}

const PageDescription& Vat7_8Page1() {
    return DescribedOnce<[] {
        const SalesRow rows[] = {
            {138.5, QString(), 20, 0},
            {147, QString(), 21, 0},
            {155.5, QString(), 22, 23},
            {164, QString(), 24, 25},
            {172.5, QString(), 26, 27},
            {181, QString(), 28, 0},
            {189.5, QString(), 29, 0},
            {198, QString(), 0, 0},
            {205.5, QString(), 30, 31},
            {214, QString(), 32, 33},
            {222.5, QString(), 34, 35},
            {231, QString(), 0, 0},
            {239.5, QString(), 0, 36},
            {248, QString(), 0, 37},
            {256.5,
             Utf8(
                 "Razem podatek należny: suma kwot z poz. 23, 25, 27, 31, 33, 35 i 36 pomniejszona o kwotę z "
                 "poz. 37"),
             0, 38},
        };
        // The edition's own design names its report so.
        PageDescription p = Page1(QStringLiteral("VAT-R"), Header8, Vat7Captions, rows, Below, std::nullopt,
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
        const SheetCaptioned cap(Vat7Captions);
        Writer w{p};
        const Columns& c = Page2Columns;
        const double d = 27;
        const int pole = InputTaxAndLiability(w, d, 39);
        Single(w, c, d + 135.5, cap.Words(pole), pole);
        Single(w, c, d + 144, vat7texts::DoPrzeniesienia(), pole + 1);
        static constexpr Choice squares[] = {
            {"P56_1", 16, 189, "1. art. 86 ust. 8 pkt 1"},
            {"P56_2", 54, 189, "2. art. 119"},
            {"P56_3", 92, 189, "3. art. 120 ust. 4"},
            {"P56_4", 130, 189, "4. art. 122"},
            {"P56_5", 156, 189, "5. art. 136"},
        };
        Information(w, cap(56), squares);
        Single(w, c, 197, cap.Words(57), 57);
        Single(w, c, 205.5, cap.Words(58), 58);
        Closing(w, Closing8, cap);
        return p;
    }>();
}
