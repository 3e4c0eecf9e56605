#include "Pit8ASheet.h"
#include "Pit8ASheets.h"

// PIT-11/8B, edition 12: page 1 the payer and the taxpayer, page 2 the income by source,
// the contributions, the PIT-R attachment, the person signing and the office's boxes.

using namespace pit8asheet;

namespace {

constexpr Grid G{};

PageDescription Page1() {
    PageDescription p = NewPage(QStringLiteral("PIT-11/8B"), 5);
    Sheet s{p};
    s.Add(page::Box(0, 3, 80, 12, QStringLiteral("1. Numer Identyfikacji Podatkowej płatnika"))
              .Named(s.NextB()));
    s.Add(page::NipCells(QStringLiteral("FNIP"), QStringLiteral("P1"), G.X(16.5) - 2, G.CombTop(15.5), 70,
                         Comb));
    s.Add(page::Box(80, 3, 55, 12, QStringLiteral("2. Nr dokumentu")).Named(s.NextB()).Shade());
    s.Add(page::Box(135, 3, BandW - 135, 12, QStringLiteral("3. Status")).Named(s.NextB()).Shade());
    s.Add(page::Label(0, 17, 36, 10, QStringLiteral("PIT-11/8B")).Named(s.NextL()).Font(16, true).Shade());
    s.Add(page::Label(38, 17, BandW - 38, 5,
                      QStringLiteral("INFORMACJA O DOCHODACH ORAZ O POBRANYCH ZALICZKACH"))
              .Font(11, true));
    s.Note(38, 22.5, BandW - 38, 4, QStringLiteral("na podatek dochodowy od osób fizycznych"));
    s.Add(page::Label(0, 30, 40, 4, QStringLiteral("za okres:")).Font(8, true));
    s.Add(page::Box(30, 35, 62, 13, QStringLiteral("4. Od (dzień - miesiąc - rok)")).Named(s.NextB()));
    s.Add(
        page::DateCells(QStringLiteral("F4"), QStringLiteral("P4"), G.X(50.5) - 2, G.CombTop(49), 45, Comb));
    s.Add(page::Box(92, 35, 62, 13, QStringLiteral("5. Do (dzień - miesiąc - rok)")).Named(s.NextB()));
    s.Add(page::DateCells(QStringLiteral("F5"), QStringLiteral("P5"), G.X(115) - 2, G.CombTop(49), 45, Comb));
    s.Add(page::Memo(
              0, 48, BandW, 25,
              QStringLiteral(
                  "Podstawa prawna: Art. 35 ust. 6, art. 39 ust. 1 i art. 42 ust. 2 pkt 1 ustawy z dnia 26 "
                  "lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz. U. z 2000 r. Nr 14, poz. "
                  "176, z późn. zm.).\n"
                  "Składający: Płatnicy: zakłady pracy, oddziały, placówki i inne jednostki "
                  "organizacyjne oraz osoby fizyczne wypłacające należności.\n"
                  "Termin składania: Do końca lutego roku następującego po roku podatkowym."))
              .Named(s.NextM())
              .Font(8)
              .Wrapped()
              .Shade());
    s.Heading(76, QStringLiteral("A. MIEJSCE SKŁADANIA INFORMACJI"));
    s.Add(page::Text(QStringLiteral("FUrzad"), QStringLiteral("P6"), 0, G.Top(100), BandW, Row,
                     QStringLiteral("6. Urząd skarbowy, do którego adresowana jest informacja")));
    s.Heading(101, QStringLiteral("B. DANE IDENTYFIKACYJNE PŁATNIKA"));
    s.Add(page::Box(0, 107, BandW, 17, QStringLiteral("7. Rodzaj płatnika (zaznaczyć właściwy kwadrat)")));
    Check(s, G, "P7_1", 55.5, 126, "1. płatnik niebędący osobą fizyczną", 70);
    Check(s, G, "P7_2", 144.5, 126, "2. osoba fizyczna", 35);
    s.Add(page::Box(0, 124, BandW, 14,
                    QStringLiteral("8. Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia")));
    s.Add(page::DataMemo(QStringLiteral("F8"), QStringLiteral("P8"), 6, 127, 178.1, 10.8));
    s.Heading(139.5, QStringLiteral("B.2. ADRES SIEDZIBY / ADRES ZAMIESZKANIA PŁATNIKA"));
    Address(
        s, G,
        {9, true, {159, 167.5, 176}, {17.5, 56.5, 137.5, 17.5, 65.5, 159.5, 179.5, 17.5, 96, 126.5}, false});
    s.Heading(176.5, QStringLiteral("C. DANE IDENTYFIKACYJNE I ADRES ZAMIESZKANIA PODATNIKA"));
    s.Heading(182, QStringLiteral("C.1. DANE IDENTYFIKACYJNE"));
    const double idTop = 187.5, idBottom = G.Top(209.5) - 1.5; // room for 22's caption above its cells
    s.Box(0, idTop, 68, idBottom - idTop, QStringLiteral("19. Numer Identyfikacji Podatkowej"));
    s.Add(
        page::NipCells(QStringLiteral("F19"), QStringLiteral("P19"), G.X(19.5) - 2, G.CombTop(201), 60, Comb)
            .Converted(Conversion::Upper));
    s.Add(page::Text(QStringLiteral("F20"), QStringLiteral("P20"), 68, idTop, BandW - 68, idBottom - idTop,
                     QStringLiteral("20. Nazwisko")));
    s.Add(page::Text(QStringLiteral("F21"), QStringLiteral("P21"), 0, idBottom, 128,
                     G.Top(209.5) + Row - idBottom, QStringLiteral("21. Pierwsze imię")));
    s.Box(128, idBottom, BandW - 128, G.Top(209.5) + Row - idBottom, QStringLiteral("22. Data urodzenia"));
    s.Add(page::DateCells(QStringLiteral("F22"), QStringLiteral("P22"), G.X(151) - 2, G.CombTop(209.5), 45,
                          Comb));
    s.Heading(G.Top(227) - 5.5, QStringLiteral("C.2. ADRES ZAMIESZKANIA"));
    Address(s, G,
            {23,
             false,
             {227, 235.5, 244},
             {17.5, 56.5, 137.5, 17.5, 65.5, 159.5, 179.5, 17.5, 96, 126.5},
             false});
    s.Add(page::Box(0, 244.5, BandW, 24,
                    QStringLiteral("33. Koszty uzyskania przychodu (zaznaczyć właściwy kwadrat)")));
    Check(s, G, "P33_1", 17.5, 261, "1. z jednego stosunku pracy", 85);
    Check(s, G, "P33_2", 108.5, 261, "2. z więcej niż jednego stosunku pracy", 85);
    Check(s, G, "P33_3", 17.5, 266.5, "3. z jednego stosunku pracy - podwyższone", 85);
    Check(s, G, "P33_4", 108.5, 266.5, "4. z więcej niż jednego stosunku pracy - podwyższone", 85);
    return p;
}

// A row of part D: its text and the columns it fills (0: none) on its line of the form.
struct IncomeRow {
    double Y;
    int Revenue, Costs, Income, Advance;
    const char* Text;
};

constexpr IncomeRow Rows[] = {
    {49, 38, 39, 0, 0, ""},
    {66, 40, 0, 41, 42, "2. Emerytury - renty krajowe"},
    {74.5, 43, 0, 44, 45, "3. Należności za pracę przypadające tymczasowo aresztowanym lub skazanym"},
    {83, 46, 0, 47, 48, "4. Zasiłki pieniężne z ubezpieczenia społecznego wypłacone przez płatnika"},
    {91.5, 49, 0, 50, 51, "5. Stypendia"},
    {108.5, 52, 53, 54, 55, "6. Działalność wykonywana osobiście (art. 13 pkt 2 i 4-9 ustawy)"},
    {117, 56, 57, 58, 59, "7. Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy"},
    {125.5, 60, 61, 62, 63, "8. Udział w organach stanowiących osób prawnych"},
    {134, 64, 65, 66, 67, "9. Kontrakty menedżerskie"},
    {142.5, 68, 69, 70, 71, "10. Inne źródła"},
    {151, 72, 0, 73, 74, "11. Przychody zwolnione od podatku, od których płatnik pobrał zaliczkę"},
};

// The four columns of amounts: revenue, costs, income, advance.
constexpr double TextW = 75;
const double Rights[] = {G.Right(113.8), G.Right(139.3), G.Right(172.3), BandW};
const double Lefts[] = {TextW, Rights[0], Rights[1], Rights[2]};

void Amount(Sheet& s, int pole, int column, double top, double height) {
    if (pole == 0)
        return;
    const auto c = static_cast<std::size_t>(column);
    s.Add(page::Amount(pole, Lefts[c], top, Rights[c] - Lefts[c], height, Numbered(pole)).Decimals());
}

void ColumnHeads(Sheet& s, double top, double height) {
    const char* heads[] = {"Źródła przychodów", "Przychód", "Koszty", "Dochód", "Zaliczka pobrana"};
    s.ColumnHead(0, top, TextW, height, Utf8(heads[0]));
    for (std::size_t c = 0; c < 4; ++c)
        s.ColumnHead(Lefts[c], top, Rights[c] - Lefts[c], height, Utf8(heads[c + 1]));
}

PageDescription Page2() {
    PageDescription p = NewPage(QStringLiteral("PIT-11/8B"), 5);
    // An amount the record does not print stays empty, whatever it holds (the income of row 1
    // computed from its second line alone, for instance), as on the overprint.
    p.Amounts = AmountFill::CheckFirst;
    Sheet s{p};
    s.Add(page::Label(0, 3, 60, 5, QStringLiteral("PIT-11/8B")).Named(s.NextL()).Font(11, true).Shade());
    s.Heading(12, QStringLiteral("D. DOCHODY I POBRANE ZALICZKI"));
    ColumnHeads(s, 18, G.Top(40.5) - 18);
    // Row 1 has two lines of revenue and costs; its income and advance stand beside both.
    const double row1 = G.Top(40.5), row1H = G.Top(49) + Row - row1;
    s.RowText(0, row1, TextW, row1H,
              Utf8("1. Wynagrodzenia i inne przychody ze stosunku służbowego, stosunku pracy, pracy "
                   "nakładczej i spółdzielczego stosunku pracy"));
    Amount(s, 34, 0, row1, Row);
    Amount(s, 35, 1, row1, Row);
    Amount(s, 36, 2, row1, row1H);
    Amount(s, 37, 3, row1, row1H);
    for (const IncomeRow& row : Rows) {
        const double top = G.Top(row.Y);
        // The form repeats its column heads above rows 2 and 6.
        if (row.Y == 66 || row.Y == 108.5)
            ColumnHeads(s, top - Row, Row);
        if (*row.Text)
            s.RowText(0, top, TextW, Row, Utf8(row.Text));
        Amount(s, row.Revenue, 0, top, Row);
        Amount(s, row.Costs, 1, top, Row);
        Amount(s, row.Income, 2, top, Row);
        Amount(s, row.Advance, 3, top, Row);
    }
    const struct {
        int Pole;
        double Y;
        const char* Text;
    } contributions[] = {
        {75, 159.5, "Składki na ubezpieczenia społeczne, podlegające odliczeniu od dochodu"},
        {76, 168, "Składki na ubezpieczenia społeczne, finansowane przez płatnika"},
        {77, 185, "Składki na ubezpieczenie zdrowotne, podlegające odliczeniu od podatku"},
        {78, 193.5, "Dochody zwolnione od podatku (art. 21 ust. 1 pkt 46 ustawy)"},
    };
    s.Heading(G.Top(185) - 5.5, QStringLiteral("E. SKŁADKI NA UBEZPIECZENIE ZDROWOTNE I DOCHODY ZWOLNIONE"));
    for (const auto& c : contributions) {
        s.RowText(0, G.Top(c.Y), Lefts[3], Row, Utf8(c.Text));
        Amount(s, c.Pole, 3, G.Top(c.Y), Row);
    }
    s.Add(page::Box(0, 194, BandW, 10.5, QStringLiteral("79. Do informacji dołączono informację PIT-R")));
    Check(s, G, "P79_1", 59.5, 202.5, "1. tak", 20);
    Check(s, G, "P79_2", 110.5, 202.5, "2. nie", 20);
    s.Heading(205, QStringLiteral("F. PODPIS PŁATNIKA"));
    s.Add(page::Text(QStringLiteral("F80"), QStringLiteral("P80"), 0, G.Top(220), 60, Row,
                     QStringLiteral("80. Imię")));
    s.Add(page::Text(QStringLiteral("F81"), QStringLiteral("P81"), 60, G.Top(220), 60, Row,
                     QStringLiteral("81. Nazwisko")));
    s.Box(120, G.Top(220), BandW - 120, 17, QStringLiteral("82. Podpis płatnika"));
    s.Heading(230, QStringLiteral("G. ADNOTACJE URZĘDU SKARBOWEGO"));
    s.GreyBox(0, 236, BandW, 20, QStringLiteral("83. Uwagi urzędu skarbowego"));
    s.GreyBox(0, 256, BandW / 2, 14, QStringLiteral("84. Identyfikator przyjmującego formularz"));
    s.GreyBox(BandW / 2, 256, BandW / 2, 14, QStringLiteral("85. Podpis przyjmującego formularz"));
    return p;
}

} // namespace

const PageDescription& Pit11_1_12Page() {
    static const PageDescription p = Page1();
    return p;
}

const PageDescription& Pit11_2_12Page() {
    static const PageDescription p = Page2();
    return p;
}
