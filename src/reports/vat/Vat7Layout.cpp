#include "Vat7Layout.h"

#include "records/vat/Vat7FormTexts.h"

#include <initializer_list>

namespace {

// Columns of the amount rows: the row's text, the base (or net value) and the tax.
constexpr double TextW = 100, BaseX = 100, TaxX = 145, ColW = 45, BandW = 190;

// Names the static parts as the form's design does: l1.. labels, m1.. memos, b1.. boxes.
struct Writer {
    PageDescription& Page;
    int Labels = 0, Memos = 0, Boxes = 0;

    PageComponent& Add(PageComponent c) { return Page.Add(std::move(c)); }
    QString NextL() { return QStringLiteral("l%1").arg(++Labels); }
    QString NextM() { return QStringLiteral("m%1").arg(++Memos); }
    QString NextB() { return QStringLiteral("b%1").arg(++Boxes); }

    // A grey section head across the band.
    void Section(double y, const QString& text, double w = BandW, double h = 5) {
        Add(page::Label(0, y, w, h, text).Named(NextL()).Font(9, true).Shade());
    }
    // A grey bar where the form has no box.
    void Bar(double x, double y, double w, double h) { Add(page::Bar(x, y, w, h).Named(NextB())); }
    void ColumnHead(double x, double y, double w, double h, const QString& text) {
        Add(page::Cell(x, y, w, h, text).Named(NextB()).Font(7, true).Shade());
    }
    // A row's text, grey, in one line (a label) or wrapped (a memo).
    void RowText(double x, double y, double w, double h, const QString& text) {
        if (text.size() <= 60)
            Add(page::Label(x, y, w, h, text).Named(NextL()).Font(8).Shade().Wrapped());
        else
            Add(page::Memo(x, y, w, h, text).Named(NextM()).Font(8).Shade());
    }
    void AmountBox(int pole, double x, double y, double h, const QString& caption = QString()) {
        Add(page::Amount(pole, x, y, ColW, h, caption.isEmpty() ? QStringLiteral("%1.").arg(pole) : caption));
    }
    // A row of the text, the base and the tax; 0 leaves a grey bar in the column.
    void Row(double y, double h, const QString& text, int base, int tax) {
        RowText(0, y, TextW, h, text);
        if (base != 0)
            AmountBox(base, BaseX, y, h);
        else
            Bar(BaseX, y, ColW, h);
        if (tax != 0)
            AmountBox(tax, TaxX, y, h);
        else
            Bar(TaxX, y, ColW, h);
    }
    // A row of one amount in the last column, its text over the rest.
    void Single(double y, double h, const QString& text, int pole) {
        RowText(0, y, TaxX, h, text);
        AmountBox(pole, TaxX, y, h);
    }
    // A check square with its text to the right.
    void Check(const QString& member, double x, double y, const QString& text, double w = 40) {
        Add(page::Check(member, x, y));
        Add(page::Label(x + 4.5, y - 0.2, w, 4, text).Font(8));
    }
};

struct SalesRow {
    QString Text;
    int Base;
    int Tax;
};

// Row i of part C of edition 9.
const QString& Row9(int i) {
    return vat7texts::SalesRows9()[std::size_t(i)];
}

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

const QString Podstawa = QStringLiteral(
    "Podstawa prawna: Art. 99 ust. 1 ustawy z dnia 11 marca 2004 r. o podatku od towarów i usług\n"
    "                           (Dz. U. Nr 54, poz. 535, z późn. zm.).");

// The header, part A and part B of page 1; returns where part C begins.
double Header(Writer& w) {
    w.Add(page::Box(0, 0, 95, 12, QStringLiteral("1. Numer Identyfikacji Podatkowej podatnika")));
    w.Add(page::NipCells(QStringLiteral("FNIP"), QStringLiteral("P1"), 4, 5.5, 59, 4.5));
    w.Add(page::Box(95, 0, 50, 12, QStringLiteral("2. Nr dokumentu")).Named(w.NextB()).Shade());
    w.Add(page::Box(145, 0, 45, 12, QStringLiteral("3. Status")).Named(w.NextB()).Shade());

    w.Add(page::Label(0, 14, 30, 8, QStringLiteral("VAT-7")).Font(18, true));
    w.Add(page::Label(30, 14.5, 80, 12, QStringLiteral("DEKLARACJA DLA PODATKU\nOD TOWARÓW I USŁUG"))
              .Font(11, true)
              .Wrapped());
    w.Add(page::Box(112, 13, 30, 12, QStringLiteral("4. Miesiąc")));
    w.Add(page::MonthCells(QStringLiteral("FMies"), QStringLiteral("Mies"), 121, 19, 11, 5));
    w.Add(page::Box(142, 13, 48, 12, QStringLiteral("5. Rok")));
    w.Add(page::YearCells(QStringLiteral("FRok"), QStringLiteral("Rok"), 155, 19, 22, 5));

    w.Add(page::MemoBox(0, 27, BandW, 9, Podstawa).Named(w.NextB()).Font(7).Shade());

    w.Section(37, QStringLiteral("A. MIEJSCE I CEL SKŁADANIA DEKLARACJI"));
    w.Add(page::Text(QStringLiteral("FUrzad"), QStringLiteral("P6"), 0, 42, 120, 11,
                     QStringLiteral("6. Urząd skarbowy, do którego adresowana jest deklaracja")));
    w.Add(page::Box(120, 42, 70, 11, QStringLiteral("7. Cel złożenia formularza:")).Named(w.NextB()).Shade());
    w.Check(QStringLiteral("P7_1"), 123, 48, QStringLiteral("1. złożenie deklaracji"), 27);
    w.Check(QStringLiteral("P7_2"), 156, 48, QStringLiteral("2. korekta deklaracji"), 30);

    w.Section(54, QStringLiteral("B. DANE PODATNIKA"));
    w.Add(page::Label(0, 59, BandW, 4.5, QStringLiteral("B.1. DANE IDENTYFIKACYJNE"))
              .Named(w.NextL())
              .Font(8, true)
              .Shade());
    w.Add(page::Box(0, 63.5, BandW, 8, QStringLiteral("8. Rodzaj podatnika:")).Named(w.NextB()).Shade());
    w.Check(QStringLiteral("P8_1"), 40, 66.5, QStringLiteral("1. podatnik niebędący osobą fizyczną"), 60);
    w.Check(QStringLiteral("P8_2"), 115, 66.5, QStringLiteral("2. osoba fizyczna"), 40);
    w.Add(page::Text(QStringLiteral("FNazwa"), QStringLiteral("P9"), 0, 71.5, BandW, 11,
                     QStringLiteral("9. Nazwa pełna * / Nazwisko, pierwsze imię, data urodzenia **")));

    w.Add(page::Label(0, 82.5, BandW, 4.5, QStringLiteral("B.2. ADRES SIEDZIBY* / ADRES ZAMIESZKANIA**"))
              .Named(w.NextL())
              .Font(8, true)
              .Shade());
    struct Address {
        const char* Name;
        const char* Member;
        double X, Y, W;
        const char* Caption;
        bool Centred;
    };
    static constexpr Address address[] = {
        {"FKraj", "P10", 0, 87, 45, "10. Kraj", false},
        {"FWojew", "P11", 45, 87, 75, "11. Województwo", false},
        {"FPowiat", "P12", 120, 87, 70, "12. Powiat", false},
        {"FGmina", "P13", 0, 97, 60, "13. Gmina", false},
        {"FUlica", "P14", 60, 97, 80, "14. Ulica", false},
        {"FPosesja", "P15", 140, 97, 25, "15. Nr domu", true},
        {"FLokal", "P16", 165, 97, 25, "16. Nr lokalu", true},
        {"FMiasto", "P17", 0, 107, 80, "17. Miejscowość", false},
        {"FKodPoczt", "P18", 80, 107, 35, "18. Kod pocztowy", true},
        {"FPoczta", "P19", 115, 107, 75, "19. Poczta", false},
    };
    for (const Address& a : address)
        w.Add(page::Text(Utf8(a.Name), Utf8(a.Member), a.X, a.Y, a.W, 10, Utf8(a.Caption)))
            .Aligned(a.Centred ? TAlignment::taCenter : TAlignment::taLeftJustify);
    return 118;
}

// Part C: its head, the column heads, the rows and the totals 17 mm high.
void Sales(Writer& w, double y, double h, std::initializer_list<SalesRow> rows, int razemBase, int razemTax,
           const QString& razemText) {
    w.Section(y, QStringLiteral("C. ROZLICZENIE TRANSAKCJI PODLEGAJĄCYCH OPODATKOWANIU ORAZ PODATKU"), BandW,
              4.5);
    w.Section(y + 4.5, QStringLiteral("NALEŻNEGO, A TAKŻE TRANSAKCJI WYKONYWANYCH POZA TERYTORIUM KRAJU"),
              BandW, 4.5);
    y += 9;
    w.Bar(0, y, TextW, 6);
    w.ColumnHead(BaseX, y, ColW, 6, QStringLiteral("Podstawa opodatkowania w zł"));
    w.ColumnHead(TaxX, y, ColW, 6, QStringLiteral("Podatek należny w zł"));
    y += 6;
    for (const SalesRow& r : rows) {
        w.Row(y, h, r.Text, r.Base, r.Tax);
        y += h;
    }
    w.Add(page::Label(0, y, TextW, 5, QStringLiteral("Razem")).Named(w.NextL()).Font(9, true).Shade());
    w.Add(page::Memo(0, y + 5, TextW, 12, razemText).Named(w.NextM()).Font(7).Shade());
    if (razemBase != 0)
        w.AmountBox(razemBase, BaseX, y, 17);
    else
        w.Bar(BaseX, y, ColW, 17);
    w.AmountBox(razemTax, TaxX, y, 17);
}

void Footnotes(Writer& w, double y) {
    w.Add(page::Label(0, y, 120, 4, QStringLiteral("* - dotyczy podatnika niebędącego osobą fizyczną"))
              .Named(w.NextL())
              .Font(7)
              .Shade());
    w.Add(page::Label(0, y + 4, 120, 4, QStringLiteral("** - dotyczy podatnika będącego osobą fizyczną"))
              .Named(w.NextL())
              .Font(7)
              .Shade());
}

PageDescription Page1(const QString& title, std::initializer_list<SalesRow> rows, double rowHeight,
                      int razemBase, int razemTax, const QString& razemText, const QString& version,
                      double footerTop) {
    PageDescription p;
    p.Title = title;
    p.Margins = {5, 10, 10, 10};
    p.BandWidth = 190;
    p.BandHeight = 290;
    p.Footer = FooterDescription{TFormularz::fmVat7, 1, version, {151.9, footerTop, 38.1, 6.1}};
    Writer w{p};
    const double c = Header(w);
    Sales(w, c, rowHeight, rows, razemBase, razemTax, razemText);
    Footnotes(w, footerTop);
    return p;
}

const QString Oswiadczenie = vat7texts::Oswiadczenie();
const QString Pouczenie = QStringLiteral(
    "Pouczenie\nW przypadku niewpłacenia w obowiązującym terminie kwoty podatku podlegającej wpłacie do "
    "urzędu "
    "skarbowego lub wpłacenia jej w niepełnej wysokości niniejsza deklaracja stanowi podstawę do wystawienia "
    "tytułu wykonawczego, zgodnie z przepisami ustawy z dnia 17 czerwca 1966 r. o postępowaniu egzekucyjnym "
    "w administracji.");

// Parts D.1 to D.3 of both editions: the carried surplus and the inventory, purchases with
// their net value and input tax, the corrections and the total.
double InputTax(Writer& w, int first) {
    const double h = 8;
    w.Section(0, QStringLiteral("D. ROZLICZENIE PODATKU NALICZONEGO"));
    w.Add(page::Label(0, 5, TaxX, 5, QStringLiteral("D.1. PRZENIESIENIA"))
              .Named(w.NextL())
              .Font(8, true)
              .Shade());
    w.ColumnHead(TaxX, 5, ColW, 5, QStringLiteral("Podatek do odliczenia w zł"));
    w.Single(10, h, vat7texts::Nadwyzka(), first);
    w.Single(18, h, vat7texts::Spis(), first + 1);
    w.Add(page::Label(
              0, 26, TextW, 8,
              QStringLiteral("D.2. NABYCIE TOWARÓW I USŁUG ORAZ PODATEK NALICZONY Z UWZGLĘDNIENIEM KOREKT"))
              .Named(w.NextL())
              .Font(8, true)
              .Shade()
              .Wrapped());
    w.ColumnHead(BaseX, 26, ColW, 8, QStringLiteral("Wartość netto w zł"));
    w.ColumnHead(TaxX, 26, ColW, 8, QStringLiteral("Podatek naliczony w zł"));
    w.Row(34, h, vat7texts::SrodkiTrwale(), first + 2, first + 3);
    w.Row(42, h, vat7texts::Pozostale(), first + 4, first + 5);
    w.Section(50, QStringLiteral("D.3. PODATEK NALICZONY – DO ODLICZENIA (w zł)"));
    w.Single(55, h, vat7texts::KorektaSrodkow(), first + 6);
    w.Single(63, h, vat7texts::KorektaPozostalych(), first + 7);
    w.Single(71, h, vat7texts::RazemNaliczony(), first + 8);
    return 79;
}

// Part E from its head: the deductions, the amount to pay and the surplus; returns the
// position after the surplus and where the next row begins.
std::pair<int, double> Liability(Writer& w, double y, int first) {
    const double h = 8;
    w.Section(y, QStringLiteral("E. OBLICZENIE WYSOKOŚCI ZOBOWIĄZANIA PODATKOWEGO LUB KWOTY ZWROTU (w zł)"));
    y += 5;
    const QString texts[] = {
        vat7texts::KasyOdliczenie(), vat7texts::Zaniechanie(),         vat7texts::DoWplaty(),
        vat7texts::KasyZwrot(),      vat7texts::NadwyzkaNaliczonego(), vat7texts::DoZwrotu()};
    int pole = first;
    for (const QString& text : texts) {
        w.Single(y, h, text, pole++);
        y += h;
    }
    return {pole, y};
}

// Parts G to I and the instruction: the requests, the declarant and the office's boxes.
void Closing(Writer& w, double y, int zwrot, int imie, const QString& dateCaption) {
    w.Section(y, QStringLiteral("G. INFORMACJA O ZAŁĄCZNIKACH"));
    y += 5;
    w.Add(page::Box(0, y, 95, 12, QStringLiteral("%1. Wniosek o zwrot podatku").arg(zwrot))
              .Named(w.NextB())
              .Shade());
    w.Check(QStringLiteral("P%1_1").arg(zwrot), 10, y + 6.5, QStringLiteral("1. tak"), 20);
    w.Check(QStringLiteral("P%1_2").arg(zwrot), 50, y + 6.5, QStringLiteral("2. nie"), 20);
    w.Add(page::Box(95, y, 95, 12,
                    QStringLiteral("%1. Wniosek o przyspieszenie terminu zwrotu podatku").arg(zwrot + 1))
              .Named(w.NextB())
              .Shade());
    w.Check(QStringLiteral("P%1_1").arg(zwrot + 1), 105, y + 6.5, QStringLiteral("1. tak"), 20);
    w.Check(QStringLiteral("P%1_2").arg(zwrot + 1), 145, y + 6.5, QStringLiteral("2. nie"), 20);
    y += 12;
    w.Section(y, QStringLiteral("H. OŚWIADCZENIE PODATNIKA LUB OSOBY REPREZENTUJĄCEJ PODATNIKA"));
    y += 5;
    w.Add(page::Memo(0, y, BandW, 7, Oswiadczenie).Named(w.NextM()).Font(7).Shade());
    y += 7;
    const auto field = [](int pole) { return QStringLiteral("F%1").arg(pole); };
    const auto member = [](int pole) { return QStringLiteral("P%1").arg(pole); };
    w.Add(page::Text(field(imie), member(imie), 0, y, 95, 10, QStringLiteral("%1. Imię").arg(imie)));
    w.Add(page::Text(field(imie + 1), member(imie + 1), 95, y, 95, 10,
                     QStringLiteral("%1. Nazwisko").arg(imie + 1)));
    y += 10;
    w.Add(page::Text(field(imie + 3), member(imie + 3), 0, y, 60, 12,
                     QStringLiteral("%1. Telefon kontaktowy").arg(imie + 3)));
    w.Add(page::Box(60, y, 60, 12, dateCaption));
    w.Add(page::DateCells(field(imie + 4), member(imie + 4), 66, y + 6, 48, 5));
    w.Add(
        page::Box(120, y, 70, 12,
                  QStringLiteral("%1. Podpis podatnika lub osoby reprezentującej podatnika").arg(imie + 2)));
    y += 12;
    w.Section(y, QStringLiteral("I. ADNOTACJE URZĘDU SKARBOWEGO"));
    y += 5;
    const int office = imie + 5;
    w.Add(page::Box(0, y, BandW, 14, QStringLiteral("%1. Uwagi urzędu skarbowego").arg(office))
              .Named(w.NextB())
              .Shade());
    y += 14;
    w.Add(page::Box(0, y, 95, 10, QStringLiteral("%1. Identyfikator przyjmującego formularz").arg(office + 1))
              .Named(w.NextB())
              .Shade());
    w.Add(page::Box(95, y, 95, 10, QStringLiteral("%1. Podpis przyjmującego formularz").arg(office + 2))
              .Named(w.NextB())
              .Shade());
    y += 11;
    w.Add(page::Memo(0, y, BandW, 16, Pouczenie).Font(7));
}

PageDescription Page2Frame(const QString& version) {
    PageDescription p;
    p.Margins = {5, 5, 10, 10};
    p.BandWidth = 190;
    p.BandHeight = 287.1;
    p.Duplex = true;
    p.Footer = FooterDescription{TFormularz::fmVat7, 2, version, {0, 277.5, 38.1, 6.1}};
    return p;
}

} // namespace

const PageDescription& Vat7_9Page1() {
    static const PageDescription page = [] {
        PageDescription p =
            Page1(QStringLiteral("VAT-7"),
                  {
                      {Row9(0), 20, 0},
                      {Row9(1), 21, 0},
                      {Row9(2), 22, 0},
                      {Row9(3), 23, 0},
                      {Row9(4), 24, 25},
                      {Row9(5), 26, 27},
                      {Row9(6), 28, 29},
                      {Row9(7), 30, 0},
                      {Row9(8), 31, 0},
                      {Row9(9), 32, 33},
                      {Row9(10), 34, 35},
                      {Row9(11), 36, 37},
                      {Row9(12), 0, 38},
                      {Row9(13), 0, 39},
                  },
                  8.7, 40, 41,
                  QStringLiteral(
                      "Suma kwot z poz. 20, 21, 22, 24, 26, 28, 30, 31, 32, 34 i 36 oraz suma kwot z poz. "
                      "25, 27, 29, 33, 35, 37 i 38 pomniejszona o kwotę z poz. 39"),
                  QStringLiteral("9"), 272.5);
        p.Amounts = AmountFill::CheckFirst;
        return p;
    }();
    return page;
}

const PageDescription& Vat7_9Page2() {
    static const PageDescription page = [] {
        PageDescription p = Page2Frame(QStringLiteral("9"));
        p.Amounts = AmountFill::CheckFirst;
        Writer w{p};
        double y = InputTax(w, 42);
        auto [pole, next] = Liability(w, y, 51);
        y = next;
        w.RowText(0, y, TextW, 8, QStringLiteral("w tym:"));
        w.AmountBox(pole, BaseX, y, 8, QStringLiteral("%1. w terminie 60 dni").arg(pole));
        w.AmountBox(pole + 1, TaxX, y, 8, QStringLiteral("%1. w terminie 180 dni").arg(pole + 1));
        y += 8;
        w.Single(y, 8, vat7texts::DoPrzeniesienia(), pole + 2);
        y += 8;
        w.Section(y, QStringLiteral("F. INFORMACJE DODATKOWE"));
        y += 5;
        w.Bar(0, y, BandW, 11);
        w.Add(page::Label(
                  2, y + 0.5, 186, 4,
                  QStringLiteral("Zaznaczyć właściwe kwadraty, jeżeli w okresie rozliczeniowym podatnik "
                                 "dokonał czynności, o których mowa w:"))
                  .Font(7));
        w.Check(QStringLiteral("P60"), 5, y + 6, QStringLiteral("60. art. 119 ustawy"));
        w.Check(QStringLiteral("P61"), 50, y + 6, QStringLiteral("61. art. 120 ust. 4 lub 5 ustawy"));
        w.Check(QStringLiteral("P62"), 100, y + 6, QStringLiteral("62. art. 122 ustawy"));
        w.Check(QStringLiteral("P63"), 145, y + 6, QStringLiteral("63. art. 136 ustawy"));
        y += 11;
        Closing(w, y, 64, 66, QStringLiteral("70. Data wypełnienia (dzień-miesiąc-rok)"));
        return p;
    }();
    return page;
}

const PageDescription& Vat7_8Page1() {
    static const PageDescription page = [] {
        PageDescription p = Page1(
            // The edition's own design names its report so.
            QStringLiteral("VAT-R"),
            {
                {"1. Dostawa towarów i świadczenie usług na terytorium kraju, zwolnione od podatku", 20, 0},
                {"2. Dostawa towarów i świadczenie usług na terytorium kraju, opodatkowane stawką 0%", 21, 0},
                {"3. Dostawa towarów i świadczenie usług na terytorium kraju, opodatkowane stawką 3%", 22,
                 23},
                {"4. Dostawa towarów i świadczenie usług na terytorium kraju, opodatkowane stawką 7%", 24,
                 25},
                {"5. Dostawa towarów i świadczenie usług na terytorium kraju, opodatkowane stawką 22%", 26,
                 27},
                {"6. Wewnątrzwspólnotowa dostawa towarów", 28, 0},
                {"7. Eksport towarów", 29, 0},
                {"8. Wewnątrzwspólnotowe nabycie towarów", 30, 31},
                {"9. Import usług", 32, 33},
                {"10. Dostawa towarów, dla której podatnikiem jest nabywca", 34, 35},
                {"11. Podatek należny od towarów objętych spisem z natury", 0, 36},
                {"12. Podatek od wewnątrzwspólnotowego nabycia nowych środków transportu", 0, 37},
            },
            10.5, 0, 38,
            QStringLiteral(
                "Razem podatek należny: suma kwot z poz. 23, 25, 27, 31, 33, 35 i 36 pomniejszona o "
                "kwotę z poz. 37"),
            QStringLiteral("8"), 281.5);
        // The period keeps the design font on this edition.
        p.Find(QStringLiteral("FMies"))->KeepFont();
        p.Find(QStringLiteral("FRok"))->KeepFont();
        return p;
    }();
    return page;
}

const PageDescription& Vat7_8Page2() {
    static const PageDescription page = [] {
        PageDescription p = Page2Frame(QStringLiteral("8"));
        Writer w{p};
        double y = InputTax(w, 39);
        auto [pole, next] = Liability(w, y, 48);
        y = next;
        w.Single(y, 8, QStringLiteral("w tym w terminie 180 dni"), pole);
        y += 8;
        w.Single(y, 8, vat7texts::DoPrzeniesienia(), pole + 1);
        y += 8;
        w.Section(y, QStringLiteral("F. INFORMACJE DODATKOWE"));
        y += 5;
        w.Bar(0, y, BandW, 11);
        w.Add(page::Label(
                  2, y + 0.5, 186, 4,
                  QStringLiteral("56. Podatnik wykonywał w okresie rozliczeniowym czynności określone w:"))
                  .Font(7));
        w.Check(QStringLiteral("P56_1"), 3, y + 6, QStringLiteral("1. art. 86 ust. 8 pkt 1"), 33);
        w.Check(QStringLiteral("P56_2"), 41, y + 6, QStringLiteral("2. art. 119"), 33);
        w.Check(QStringLiteral("P56_3"), 79, y + 6, QStringLiteral("3. art. 120 ust. 4"), 33);
        w.Check(QStringLiteral("P56_4"), 117, y + 6, QStringLiteral("4. art. 122"), 33);
        w.Check(QStringLiteral("P56_5"), 155, y + 6, QStringLiteral("5. art. 136"), 33);
        y += 11;
        w.Single(y, 8,
                 QStringLiteral(
                     "Kwota podatku naliczonego nie podlegająca odliczeniu przy nabyciu paliw silnikowych"),
                 57);
        y += 8;
        w.Single(y, 8, QStringLiteral("Kwota podatku zapłaconego przy nabyciu pojazdów samochodowych"), 58);
        y += 8;
        Closing(w, y, 59, 61, QStringLiteral("65. Data wypełnienia (dzień-miesiąc-rok)"));
        return p;
    }();
    return page;
}
