#include "Cit2Layout.h"

#include "reports/DescribedOnce.h"
#include "reports/SheetWriter.h"

namespace {

using namespace sheet;

constexpr double BandW = 190;

const PageMargins Page1Margins{4, 5, 10, 10};
const PageMargins Page2Margins{5, 5, 10, 10};

// The five columns of part C: revenue, revenue earned abroad, costs, income, loss.
constexpr double ColumnW = BandW / 5;
// The amount column of pages 2's rows, and the rate's box of part E.
constexpr double AmountX = 140;

// The address: three rows of boxes, each reaching down to Below under its entry line.
const Entry Address1[] = {{"FKraj", "P9", 0, 45, "9. Kraj"},
                          {"FWojew", "P10", 45, 80, "10. Województwo"},
                          {"FPowiat", "P11", 125, 65, "11. Powiat"}};
const Entry Address2[] = {{"FGmina", "P12", 0, 55, "12. Gmina"},
                          {"FUlica", "P13", 55, 95, "13. Ulica"},
                          {"FPosesja", "P14", 150, 20, "14. Nr domu", true},
                          {"FLokal", "P15", 170, 20, "15. Nr lokalu", true}};
const Entry Address3[] = {{"FMiasto", "P16", 0, 85, "16. Miejscowość"},
                          {"FKodPoczt", "P17", 85, 30, "17. Kod pocztowy", true},
                          {"FPoczta", "P18", 115, 75, "18. Poczta"}};

// Where the entries of the address rows begin on the band.
constexpr double AddressEntry[] = {131.5, 140, 148.5};

const char* const Objasnienia =
    "Podstawa prawna: Art. 25 ust. 1 ustawy z dnia 15 lutego 1992 r. o podatku dochodowym od osób prawnych "
    "(Dz. U. z 2000 r. Nr 54, poz. 654, z późn. zm.), zwanej dalej „ustawą”.\n"
    "Składający: Podatnicy podatku dochodowego od osób prawnych obowiązani do składania deklaracji o "
    "wysokości dochodu (straty) i wpłacania zaliczek miesięcznych.\n"
    "Termin składania: Do 20. dnia każdego miesiąca za miesiąc poprzedni.\n"
    "Miejsce składania: Urząd skarbowy według siedziby podatnika.";

} // namespace

const PageDescription& Cit2_16Page1() {
    return DescribedOnce<[] {
        PageDescription p = NewPage(QStringLiteral("CIT-2"), Page1Margins, BandW, 287, true);
        p.Footer = CornerFooter(TFormularz::fmCit2, 1, QStringLiteral("16"), BandW, 287 - 6.5);
        Writer s{p};
        // The header: the NIP's comb begins at the form's first digit.
        s.Box(0, 0, 95, 17, QStringLiteral("1. Numer Identyfikacji Podatkowej podatnika"));
        s.Add(page::NipCells(QStringLiteral("FNIP"), QStringLiteral("P1"), 7, 12, 59, 4.5));
        s.GreyBox(95, 0, 50, 17, QStringLiteral("2. Nr dokumentu"));
        s.GreyBox(145, 0, 45, 17, QStringLiteral("3. Status"));
        s.Title(0, 18, 30, 10, QStringLiteral("CIT-2"), 18);
        s.GreyMemo(32, 18, BandW - 32, 10,
                   Utf8("DEKLARACJA O WYSOKOŚCI DOCHODU (STRATY) OSIĄGNIĘTEGO PRZEZ PODATNIKA PODATKU "
                        "DOCHODOWEGO OD OSÓB PRAWNYCH I NALEŻNYCH ZALICZEK MIESIĘCZNYCH"),
                   8, true);
        // The period: the cells of each date begin at the form's first digit.
        s.RowText(0, 29, 23, 14.5, QStringLiteral("za okres"), 9);
        s.Box(23, 29, 62, 14.5, QStringLiteral("4. od (dzień - miesiąc - rok)"));
        s.Add(page::DateCells(QStringLiteral("FOdDnia"), QStringLiteral("P4"), 29, 37.5, 42, 5));
        s.Box(85, 29, 62, 14.5, QStringLiteral("5. do (dzień - miesiąc - rok)"));
        s.Add(page::DateCells(QStringLiteral("FDoDnia"), QStringLiteral("P5"), 85, 37.5, 42, 5));
        s.GreyMemo(0, 44, BandW, 27, Utf8(Objasnienia), 7);

        s.Heading(71, QStringLiteral("A. MIEJSCE I CEL SKŁADANIA DEKLARACJI"));
        s.Text(6, 0, 76, BandW, 9.5, "Urząd skarbowy, do którego adresowana jest deklaracja")
            .Named(QStringLiteral("FUrzad"));
        s.GreyBox(0, 85.5, BandW, 9.5, QStringLiteral("7. Cel złożenia deklaracji:"));
        s.Check(QStringLiteral("P7_1"), 30, 90, Utf8("1. złożenie po raz pierwszy deklaracji za dany okres"),
                70);
        s.Check(QStringLiteral("P7_2"), 105, 90, Utf8("2. korekta deklaracji za dany okres"), 80);

        s.Heading(95, QStringLiteral("B. DANE PODATNIKA"));
        s.Heading(100, QStringLiteral("B.1. DANE IDENTYFIKACYJNE"), 4.5, 8);
        s.Text(8, 0, 104.5, BandW, 15, "Pełna nazwa").Named(QStringLiteral("FNazwa"));
        s.Heading(119.5, QStringLiteral("B.2. ADRES SIEDZIBY"), 4.5, 8);
        s.Y = 124;
        s.Row(AddressEntry[0], Address1);
        s.Row(AddressEntry[1], Address2);
        s.Row(AddressEntry[2], Address3);

        s.Heading(153, QStringLiteral("C. USTALENIE DOCHODU / STRATY"));
        const char* const heads[] = {"Przychody", "Przychody uzyskane poza terytorium RP",
                                     "Koszty uzyskania przychodów", "Dochód", "Strata"};
        for (int i = 0; i < 5; ++i)
            s.FramedHead(ColumnW * i, 158, ColumnW, 7.5, Utf8(heads[i]));
        for (int i = 0; i < 5; ++i)
            s.Amount(19 + i, ColumnW * i, 165.5, ColumnW, 13, Numbered(19 + i), false);
        s.RowText(0, 178.5, ColumnW * 4, 8.5,
                  Utf8("Straty z lat ubiegłych, o których mowa w art. 7 ust. 3 pkt 2-4 i ust. 4a ustawy"));
        s.Amount(24, ColumnW * 4, 178.5, ColumnW, 8.5, Numbered(24), false);
        s.RowText(0, 187, ColumnW * 3, 17, Utf8("Dochód / strata po uwzględnieniu kwoty z poz. 24"));
        s.FramedHead(ColumnW * 3, 187, ColumnW, 4.5, Utf8("Dochód"));
        s.FramedHead(ColumnW * 4, 187, ColumnW, 4.5, Utf8("Strata"));
        s.Amount(25, ColumnW * 3, 191.5, ColumnW, 12.5, Numbered(25), false);
        s.Amount(26, ColumnW * 4, 191.5, ColumnW, 12.5, Numbered(26), false);

        s.Heading(204, QStringLiteral("D. USTALENIE PODSTAWY OPODATKOWANIA"));
        s.Heading(209, QStringLiteral("D.1. DOCHODY (PRZYCHODY) WOLNE I ODLICZENIA OD DOCHODU"), 4.5, 8);
        s.Memo(0, 213.5, BandW, 7, Utf8("Kwoty należy podawać narastająco od początku roku podatkowego."));
        const char* const rows[] = {
            "Dochody (przychody) wolne od podatku",
            "Odliczenia od dochodu na podstawie art. 18 ustawy",
            "Odliczenia od dochodu z tytułu wydatków inwestycyjnych",
            "Razem (suma kwot z poz. 27 do 29)",
        };
        double top = 220.5;
        for (int i = 0; i < 4; ++i) {
            s.AmountRow(top, 8.5, Utf8(rows[i]), 27 + i, 152, false, 70);
            top += 8.5;
        }
        s.Memo(0, 256, 150, 20,
               Utf8("Kwoty w poz. 19 do 48 wpisuje się w złotych i groszach, z wyjątkiem poz. 34 i 39 do 47, "
                    "które zaokrągla się do pełnych złotych."));
        return p;
    }>();
}

namespace {

// A row of page 2: its text over the band and its amount in the right column.
struct AmountRow {
    double Top, Height;
    int Pole;
    const char* Text;
    bool Whole;
};

constexpr AmountRow Page2Rows[] = {
    {16, 8.5, 31, "Kwoty zwiększające podstawę opodatkowania na podstawie art. 11 ustawy", false},
    {24.5, 8.5, 32, "Inne kwoty zwiększające podstawę opodatkowania / zmniejszające stratę", false},
    {33, 8.5, 33, "Razem (suma kwot z poz. 31 i 32)", false},
    {59, 9, 34, "Podstawa opodatkowania (po zaokrągleniu do pełnych złotych)", true},
    {68, 8.5, 35, "Strata", false},
    {92.5, 8.5, 38, "Odliczenia od podatku", false},
    {101, 8.5, 39, "Podatek należny po odliczeniach (różnica kwot z poz. 37 i 38)", true},
    {114.5, 12, 40, "Suma należnych zaliczek za poprzednie miesiące", true},
    {126.5, 8.5, 41, "Należna zaliczka za okres, za który składana jest deklaracja", true},
    {135, 8.5, 42, "Suma należnych zaliczek od początku roku (suma kwot z poz. 40 i 41)", true},
    {143.5, 8.5, 43, "Kwota ograniczenia zaliczek na podstawie decyzji organu podatkowego", true},
    {152, 8.5, 44, "Zaliczka do wpłaty (różnica kwot z poz. 41 i 43)", true},
    {177.5, 8.5, 45, "Dochód przeznaczony na cele inne niż określone w art. 17 ustawy", true},
    {186, 8.5, 46, "Podatek od dochodu z poz. 45", true},
    {194.5, 8.5, 47, "Podatek na podstawie art. 37 i 39 ustawy", true},
    {203, 8.5, 48, "Odsetki za zwłokę", false},
};

// The counts of attached forms: position, caption, left edge, width.
struct CountBox {
    int Pole;
    const char* Words;
    double X, W;
};

constexpr CountBox Counts[] = {
    {49, "CIT-ST", 95, 25}, {50, "CIT-S", 120, 25}, {51, "SSE-M", 145, 25}, {52, "CIT-2/O", 170, 20}};

} // namespace

const PageDescription& Cit2_16Page2() {
    return DescribedOnce<[] {
        PageDescription p = NewPage(QStringLiteral("CIT-2"), Page2Margins, BandW, 287, true);
        p.Footer = CornerFooter(TFormularz::fmCit2, 2, QStringLiteral("16"), BandW, 287 - 6.5);
        Writer s{p};
        const auto rows = [&s](double from, double to) {
            for (const AmountRow& r : Page2Rows)
                if (r.Top >= from && r.Top < to) {
                    s.AmountRow(r.Top, r.Height, Utf8(r.Text), r.Pole, AmountX, r.Whole, 70);
                }
        };
        s.Heading(0, Utf8("D.2. KWOTY ZWIĘKSZAJĄCE PODSTAWĘ OPODATKOWANIA / ZMNIEJSZAJĄCE STRATĘ"));
        s.Memo(0, 5, BandW, 11, Utf8("Kwoty należy podawać narastająco od początku roku podatkowego."));
        rows(16, 41.5);
        s.Heading(41.5, QStringLiteral("D.3. PODSTAWA OPODATKOWANIA / STRATA"));
        s.Memo(0, 46.5, BandW, 12.5,
               Utf8("Podstawa opodatkowania: kwota z poz. 25 pomniejszona o kwotę z poz. 30 i powiększona o "
                    "kwotę z poz. 33. Strata: kwota z poz. 26 powiększona o kwotę z poz. 30 i pomniejszona o "
                    "kwotę z poz. 33."));
        rows(59, 76.5);

        s.Heading(76.5, Utf8("E. OBLICZENIE NALEŻNEGO PODATKU"));
        s.RowText(0, 81.5, 45, 11, QStringLiteral("Stawka podatku"));
        s.Add(page::Percent(QStringLiteral("F36"), 36, 45, 81.5, 30, 11, Numbered(36))
                  .ZeroShows(QStringLiteral(" %")));
        s.RowText(75.8, 81.5, AmountX - 75.8, 11,
                  Utf8("Podatek należny od podstawy opodatkowania z poz. 34"));
        s.Amount(37, AmountX, 81.5, BandW - AmountX, 11, Numbered(37), false);
        rows(92.5, 109.5);

        s.Heading(109.5, Utf8("F. USTALENIE ZOBOWIĄZANIA PODATKOWEGO"));
        rows(114.5, 160.5);
        s.Heading(160.5, Utf8("G. INNE ZOBOWIĄZANIA PODATKOWE"));
        s.Memo(0, 165.5, BandW, 12,
               Utf8("Dochód przeznaczony na cele inne niż określone w art. 17 ustawy oraz podatek od niego, "
                    "podatek na podstawie art. 37 i 39 ustawy i odsetki za zwłokę."));
        rows(177.5, 211.5);

        s.Heading(211.5, Utf8("H. INFORMACJA O ZAŁĄCZNIKACH"), 10, 9, 0, 95);
        for (const CountBox& c : Counts)
            s.Add(page::Count(Field(c.Pole), c.Pole, c.X, 211.5, c.W, 10, Numbered(c.Pole, c.Words)));

        s.Heading(221.5, Utf8("I. OŚWIADCZENIE OSÓB ODPOWIEDZIALNYCH"));
        s.Text(53, 0, 226.5, 95, 11, "Imię i nazwisko osoby odpowiedzialnej za prowadzenie ksiąg");
        s.Text(54, 95, 226.5, 95, 11, "Imię i nazwisko osoby odpowiedzialnej za obliczenie podatku");
        s.Box(0, 237.5, 70, 18.5, QStringLiteral("56. Data wypełnienia deklaracji"));
        s.Add(page::DateCells(QStringLiteral("FDataDekl"), QStringLiteral("P56"), 23, 249.5, 42, 5));
        s.Box(70, 237.5, 60, 18.5, QStringLiteral("55. Podpis osoby z poz. 53"));
        s.Box(130, 237.5, 60, 18.5, QStringLiteral("57. Podpis osoby z poz. 54"));

        s.Heading(256, Utf8("J. ADNOTACJE URZĘDU SKARBOWEGO"));
        s.GreyBox(0, 261, BandW, 12, QStringLiteral("58. Uwagi urzędu skarbowego"));
        s.GreyBox(40, 273, BandW - 40, 7.5, QStringLiteral("59. Identyfikator przyjmującego formularz"));
        return p;
    }>();
}
