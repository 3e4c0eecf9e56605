#include "Cit2Layout.h"

#include "reports/DescribedOnce.h"
#include "reports/SheetCaptioned.h"
#include "reports/SheetWriter.h"
#include "sheets/cit/FCit2Captions.h"

namespace {

using namespace sheet;

const SheetCaptioned S{Cit2Captions};

constexpr double BandW = 190;

const PageMargins Page1Margins{4, 5, 10, 10};
const PageMargins Page2Margins{5, 5, 10, 10};

// The five columns of part C: revenue, revenue earned abroad, costs, income, loss.
constexpr double ColumnW = BandW / 5;
// The amount column of pages 2's rows, and the rate's box of part E.
constexpr double AmountX = 140;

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
        s.Box(0, 0, 95, 17, S(1));
        s.Add(page::NipCells(QStringLiteral("FNIP"), QStringLiteral("P1"), 7, 12, 59, 4.5));
        s.GreyBox(95, 0, 50, 17, QStringLiteral("2. Nr dokumentu"));
        s.GreyBox(145, 0, 45, 17, S(3));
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
        s.Add(page::DateCells(QStringLiteral("FDoDnia"), QStringLiteral("P5"), 86, 37.5, 42, 5));
        s.GreyMemo(0, 44, BandW, 27, Utf8(Objasnienia), 7);

        s.Heading(71, QStringLiteral("A. MIEJSCE I CEL SKŁADANIA DEKLARACJI"));
        s.Text(6, 0, 76, BandW, 9.5, S.Words(6)).Named(QStringLiteral("FUrzad"));
        s.GreyBox(0, 85.5, BandW, 9.5, QStringLiteral("7. Cel złożenia deklaracji:"));
        s.Check(QStringLiteral("P7_1"), 30, 90, S.Words(7, 1), 70);
        s.Check(QStringLiteral("P7_2"), 105, 90, S.Words(7, 2), 80);

        s.Heading(95, QStringLiteral("B. DANE PODATNIKA"));
        s.Heading(100, QStringLiteral("B.1. DANE IDENTYFIKACYJNE"), 4.5, 8);
        s.Text(8, 0, 104.5, BandW, 15, S.Words(8)).Named(QStringLiteral("FNazwa"));
        s.Heading(119.5, QStringLiteral("B.2. ADRES SIEDZIBY"), 4.5, 8);
        s.Y = 124;
        S.AddressRows(s, 9, {131.5, 140, 148.5}, {45, 125, 55, 150, 170, 85, 115});

        s.Heading(153, QStringLiteral("C. USTALENIE DOCHODU / STRATY"));
        for (int i = 0; i < 5; ++i)
            s.FramedHead(ColumnW * i, 158, ColumnW, 7.5, S.Words(19 + i));
        for (int i = 0; i < 5; ++i)
            s.Amount(19 + i, ColumnW * i, 165.5, ColumnW, 13, Numbered(19 + i), false);
        s.RowText(0, 178.5, ColumnW * 4, 8.5,
                  Utf8("Straty z lat ubiegłych, o których mowa w art. 7 ust. 3 pkt 2-4 i ust. 4a ustawy"));
        s.Amount(24, ColumnW * 4, 178.5, ColumnW, 8.5, Numbered(24), false);
        s.RowText(0, 187, ColumnW * 3, 17, S.Words(25));
        s.FramedHead(ColumnW * 3, 187, ColumnW, 4.5, Utf8("Dochód"));
        s.FramedHead(ColumnW * 4, 187, ColumnW, 4.5, Utf8("Strata"));
        s.Amount(25, ColumnW * 3, 191.5, ColumnW, 12.5, Numbered(25), false);
        s.Amount(26, ColumnW * 4, 191.5, ColumnW, 12.5, Numbered(26), false);

        s.Heading(204, QStringLiteral("D. USTALENIE PODSTAWY OPODATKOWANIA"));
        s.Heading(209, QStringLiteral("D.1. DOCHODY (PRZYCHODY) WOLNE I ODLICZENIA OD DOCHODU"), 4.5, 8);
        s.Memo(0, 213.5, BandW, 7, Utf8("Kwoty należy podawać narastająco od początku roku podatkowego."));
        double top = 220.5;
        for (int k = 27; k <= 30; ++k) {
            s.AmountRow(top, 8.5, S.Words(k), k, 152, false, 70);
            top += 8.5;
        }
        s.Memo(0, 256, 150, 20,
               Utf8("Kwoty w poz. 19 do 48 wpisuje się w złotych i groszach, z wyjątkiem poz. 34 i 39 do 47, "
                    "które zaokrągla się do pełnych złotych."));
        return p;
    }>();
}

namespace {

// A row of page 2: its position's words over the band and its amount in the right column.
struct AmountRow {
    double Top, Height;
    int Pole;
    bool Whole;
};

constexpr AmountRow Page2Rows[] = {
    {16, 8.5, 31, false},   {24.5, 8.5, 32, false}, {33, 8.5, 33, false},   {59, 9, 34, true},
    {68, 8.5, 35, false},   {92.5, 8.5, 38, false}, {101, 8.5, 39, true},   {114.5, 12, 40, true},
    {126.5, 8.5, 41, true}, {135, 8.5, 42, true},   {143.5, 8.5, 43, true}, {152, 8.5, 44, true},
    {177.5, 8.5, 45, true}, {186, 8.5, 46, true},   {194.5, 8.5, 47, true}, {203, 8.5, 48, false},
};

// The counts of attached forms: position, left edge, width.
struct CountBox {
    int Pole;
    double X, W;
};

constexpr CountBox Counts[] = {{49, 95, 25}, {50, 120, 25}, {51, 145, 25}, {52, 170, 20}};

} // namespace

const PageDescription& Cit2_16Page2() {
    return DescribedOnce<[] {
        PageDescription p = NewPage(QStringLiteral("CIT-2"), Page2Margins, BandW, 287, true);
        p.Footer = CornerFooter(TFormularz::fmCit2, 2, QStringLiteral("16"), BandW, 287 - 6.5);
        Writer s{p};
        const auto rows = [&s](double from, double to) {
            for (const AmountRow& r : Page2Rows)
                if (r.Top >= from && r.Top < to) {
                    s.AmountRow(r.Top, r.Height, S.Words(r.Pole), r.Pole, AmountX, r.Whole, 70);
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
        s.RowText(0, 81.5, 45, 11, S.Words(36));
        s.Add(page::Percent(QStringLiteral("F36"), 36, 45, 81.5, 30, 11, Numbered(36))
                  .ZeroShows(QStringLiteral(" %")));
        s.RowText(75.8, 81.5, AmountX - 75.8, 11, S.Words(37));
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
            s.Add(page::Count(Field(c.Pole), c.Pole, c.X, 211.5, c.W, 10, S(c.Pole)));

        s.Heading(221.5, Utf8("I. OŚWIADCZENIE OSÓB ODPOWIEDZIALNYCH"));
        s.Text(53, 0, 226.5, 95, 11, S.Words(53));
        s.Text(54, 95, 226.5, 95, 11, S.Words(54));
        s.Box(0, 237.5, 70, 18.5, S(56));
        s.Add(page::DateCells(QStringLiteral("FDataDekl"), QStringLiteral("P56"), 23, 249.5, 42, 5));
        s.Box(70, 237.5, 60, 18.5, QStringLiteral("55. Podpis osoby z poz. 53"));
        s.Box(130, 237.5, 60, 18.5, QStringLiteral("57. Podpis osoby z poz. 54"));

        s.Heading(256, Utf8("J. ADNOTACJE URZĘDU SKARBOWEGO"));
        // 58 and 59 across the band, the footer under them.
        s.GreyBox(0, 261, BandW, 9.5, S(58));
        s.GreyBox(0, 270.5, BandW, 10, S(59));
        return p;
    }>();
}
