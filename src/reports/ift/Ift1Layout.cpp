#include "Ift1Layout.h"

#include "reports/DescribedOnce.h"
#include "reports/SheetCaptioned.h"
#include "reports/SheetWriter.h"
#include "sheets/ift/FIft1Captions.h"

namespace {

using namespace sheet;

const SheetCaptioned S{Ift1Captions};

constexpr double BandW = 190;

const PageMargins Page1Margins{5, 10, 10, 10};
const PageMargins Page2Margins{5, 5, 10, 10};
// The footer holds the symbol "IFT-1/IFT-1R", which is longer than the usual one.
constexpr double FooterW = 52;

// The rows of boxes, each reaching down to Below under the form's entry line.
const Entry PayerRow1[] = {S.TextBox(QStringLiteral("FKraj"), 9, 0, 56),
                           S.TextBox(QStringLiteral("FWojew"), 10, 56, 134)};
const Entry PayerRow2[] = {S.TextBox(QStringLiteral("FPowiat"), 11, 0, 91),
                           S.TextBox(QStringLiteral("FGmina"), 12, 91, 99)};
const Entry PayerRow3[] = {S.TextBox(QStringLiteral("FUlica"), 13, 0, 112),
                           S.TextBox(QStringLiteral("FPosesja"), 14, 112, 38, true),
                           S.TextBox(QStringLiteral("FLokal"), 15, 150, 40, true)};
const Entry PayerRow4[] = {S.TextBox(QStringLiteral("FMiasto"), 16, 0, 71),
                           S.TextBox(QStringLiteral("FKodPoczt"), 17, 71, 38, true),
                           S.TextBox(QStringLiteral("FPoczta"), 18, 109, 81)};

const Entry RecipientRow1[] = {S.TextBox(19, 0, 91), S.TextBox(20, 91, 99)};
const Entry RecipientRow2[] = {S.TextBox(21, 0, 91), S.TextBox(22, 91, 99)};
const Entry RecipientRow4[] = {S.TextBox(25, 0, 91), S.TextBox(26, 91, 99)};
const Entry RecipientRow5[] = {S.TextBox(27, 0, 53), S.TextBox(28, 53, 92), S.TextBox(29, 145, 45, true)};
const Entry RecipientRow6[] = {S.TextBox(30, 0, 112), S.TextBox(31, 112, 38, true),
                               S.TextBox(32, 150, 40, true)};

const char* const Objasnienia =
    "Podstawa prawna: Art. 26 ust. 3a i art. 42 ust. 2 pkt 2 ustawy z dnia 26 lipca 1991 r. o podatku "
    "dochodowym od osób fizycznych oraz art. 26 ust. 3 pkt 2 ustawy z dnia 15 lutego 1992 r. o podatku "
    "dochodowym od osób prawnych.\n"
    "Składający: Płatnicy (podmioty) wypłacający należności osobom niemającym miejsca zamieszkania lub "
    "siedziby na terytorium Rzeczypospolitej Polskiej.\n"
    "Termin składania: Do końca trzeciego miesiąca roku następującego po roku podatkowym, a na wniosek "
    "podatnika w terminie 14 dni od dnia złożenia wniosku.\n"
    "Miejsce składania: Urząd skarbowy, którym kieruje naczelnik urzędu skarbowego właściwy w sprawach "
    "opodatkowania osób zagranicznych.";

} // namespace

const PageDescription& Ift1Page1() {
    return DescribedOnce<[] {
        PageDescription p = NewPage(QStringLiteral("IFT-1/IFT-1R"), Page1Margins, BandW, 290);
        p.Footer = CornerFooter(TFormularz::fmIft1, 1, QStringLiteral("5"), BandW, 290 - 9.5, FooterW);
        Writer s{p};
        // The header: the NIP's cells, the document's number and the date of transfer.
        s.Box(0, 0, 75, 23.5, S(1));
        s.Add(page::NipCells(QStringLiteral("FNIP"), QStringLiteral("P1"), 2.5, 18.5, 69, 4.5));
        s.Text(2, 75, 0, 60, 23.5, "Nr dokumentu");
        s.Box(135, 0, BandW - 135, 23.5, QStringLiteral("3. Data przekazania"));
        s.Add(page::DateCells(QStringLiteral("F3"), QStringLiteral("P3"), 143.5, 18, 42, 5));
        s.Title(0, 24.5, 45, 10, QStringLiteral("IFT-1/IFT-1R"), 14);
        s.GreyMemo(46, 24.5, BandW - 46, 11,
                   Utf8("INFORMACJA O WYSOKOŚCI PRZYCHODU (DOCHODU) UZYSKANEGO PRZEZ OSOBY NIEMAJĄCE "
                        "MIEJSCA ZAMIESZKANIA LUB SIEDZIBY NA TERYTORIUM RZECZYPOSPOLITEJ POLSKIEJ"),
                   8, true);
        // The period: the cells of each date begin at the form's first digit.
        s.RowText(0, 36, 60, 14.5, Utf8("Informacja za okres"), 9);
        s.Box(60, 36, 65, 14.5, QStringLiteral("4. od (dzień - miesiąc - rok)"));
        s.Add(page::DateCells(QStringLiteral("FOdDnia"), QStringLiteral("P4"), 73.5, 44.5, 42, 5));
        s.Box(125, 36, 65, 14.5, QStringLiteral("5. do (dzień - miesiąc - rok)"));
        s.Add(page::DateCells(QStringLiteral("FDoDnia"), QStringLiteral("P5"), 133.5, 44.5, 42, 5));
        s.GreyMemo(0, 50.5, BandW, 41.5, Utf8(Objasnienia), 7);

        s.Heading(92, QStringLiteral("A. MIEJSCE SKŁADANIA INFORMACJI"));
        s.Box(0, 97, BandW, 13.5, S(6));
        s.Add(page::DataLabel(QStringLiteral("FUrzad"), QStringLiteral("P6"), 2, 104, BandW - 4, 6));

        s.Heading(110.5, Utf8("B. DANE PŁATNIKA/PODMIOTU WYPŁACAJĄCEGO NALEŻNOŚĆ"));
        s.RowText(0, 115.5, 95, 4, Utf8("* - płatnik/podmiot niebędący osobą fizyczną"), 7);
        s.RowText(95, 115.5, 95, 4, Utf8("** - płatnik/podmiot będący osobą fizyczną"), 7);
        s.Heading(119.5, QStringLiteral("B.1. DANE IDENTYFIKACYJNE"), 4.5, 8);
        s.GreyBox(0, 124, BandW, 11.5, Utf8("7. Rodzaj płatnika/podmiotu (zaznaczyć właściwy kwadrat):"));
        s.Check(QStringLiteral("P7_1"), 24.5, 132, S.Words(7, 1), 100);
        s.Check(QStringLiteral("P7_2"), 138.5, 132, S.Words(7, 2), 45);
        // The caption of 8 ends above the first line of the name, which begins on the form's line.
        s.Box(0, 135.5, BandW, 16.5, S(8));
        s.Add(page::DataMemo(QStringLiteral("FNazwa"), QStringLiteral("P8"), 10, 139.5, 178, 12));
        s.Heading(152, Utf8("B.2. ADRES SIEDZIBY * / ADRES ZAMIESZKANIA **"), 4.5, 8);
        s.Y = 156.5;
        s.Row(164.5, PayerRow1);
        s.Row(173, PayerRow2);
        s.Row(181.5, PayerRow3);
        s.Row(190, PayerRow4);

        s.Heading(194.5, Utf8("C. DANE ODBIORCY NALEŻNOŚCI"));
        s.Heading(199.5, QStringLiteral("C.1. DANE IDENTYFIKACYJNE"), 4.5, 8);
        s.Memo(
            0, 204, BandW, 7.5,
            Utf8("Dane osoby, która uzyskała przychód (dochód) i od której pobrano zryczałtowany podatek."));
        s.Y = 211.5;
        s.Row(215.5, RecipientRow1);
        s.Row(224, RecipientRow2);
        const double top = s.Y;
        // The date of birth: its cells begin at the form's first digit.
        const double birthBottom = 232.5 + Below;
        s.Box(0, top, 70, birthBottom - top, QStringLiteral("23. Data urodzenia (dzień - miesiąc - rok)"));
        s.Add(page::DateCells(QStringLiteral("F23"), QStringLiteral("P23"), 21.5, 231.5, 42, 5));
        s.Text(24, 70, top, BandW - 70, birthBottom - top, S.Words(24));
        s.Y = birthBottom;
        s.Row(241, RecipientRow4);
        s.Heading(s.Y, QStringLiteral("C.2. ADRES ZAMIESZKANIA"), 4.5, 8);
        s.Y += 4.5;
        s.Row(258, RecipientRow5);
        s.Row(266.5, RecipientRow6);
        return p;
    }>();
}

namespace {

// The columns of part D: symbol, kind of income, exempt income, taxable income, rate, tax.
constexpr double SymbolX = 0, KindX = 10, ExemptX = 70, TaxableX = 105, RateX = 138, TaxX = 155;

// The kind of income of row `row` (from 0), whose first position is `first`: the form's
// caption of that position, the last row's written out in full here.
QString Kind(int row, int first) {
    return row < 9 ? S.Words(first)
                   : Utf8("Przychody określone zgodnie z art. 29-30a ustawy o podatku dochodowym od osób "
                          "fizycznych");
}

// Where each row's entries begin on the band: 8.5 mm apart, row D.10 17 mm below D.9.
double RowEntry(int row) {
    return 44.5 + 8.5 * row + (row == 9 ? 8.5 : 0);
}

const char* const Oswiadczenie =
    "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za podanie "
    "danych niezgodnych z rzeczywistością.";

} // namespace

const PageDescription& Ift1Page2() {
    return DescribedOnce<[] {
        PageDescription p = NewPage(QStringLiteral("IFT-1/IFT-1R"), Page2Margins, BandW, 287, true);
        p.Footer = CornerFooter(TFormularz::fmIft1, 2, QStringLiteral("5"), BandW, 287 - 6.5, FooterW);
        Writer s{p};
        s.Heading(0, Utf8("D. RODZAJE PRZYCHODÓW (DOCHODÓW) I WYSOKOŚĆ POBRANEGO ZRYCZAŁTOWANEGO PODATKU"), 5,
                  8);
        s.FramedHead(SymbolX, 5, KindX - SymbolX, 35, QStringLiteral("Symbol"));
        s.FramedHead(KindX, 5, ExemptX - KindX, 35, Utf8("Rodzaj przychodu (dochodu)"));
        s.FramedHead(ExemptX, 5, TaxableX - ExemptX, 35, Utf8("Przychód (dochód) zwolniony od podatku"));
        s.FramedHead(TaxableX, 5, RateX - TaxableX, 35, Utf8("Przychód (dochód) podlegający opodatkowaniu"));
        s.FramedHead(RateX, 5, TaxX - RateX, 35, Utf8("Stawka podatku (%)"));
        s.FramedHead(TaxX, 5, BandW - TaxX, 35, Utf8("Kwota pobranego podatku"));
        double top = 40;
        for (int row = 0; row < 10; ++row) {
            const double h = RowEntry(row) + Below - top;
            const int first = 33 + 4 * row;
            s.FramedHead(SymbolX, top, KindX - SymbolX, h, Utf8(Ift1IncomeSymbols[row]));
            // The kind's words keep off the symbol's frame line, as the column's head does.
            s.RowText(KindX + 0.5, top, ExemptX - KindX - 1, h,
                      QStringLiteral("D.%1. ").arg(row + 1) + Kind(row, first), 7);
            s.Add(page::IntAmount(first, ExemptX, top, TaxableX - ExemptX, h, Numbered(first)).WithZL());
            s.Add(
                page::IntAmount(first + 1, TaxableX, top, RateX - TaxableX, h, Numbered(first + 1)).WithZL());
            s.Amount(first + 2, RateX, top, TaxX - RateX, h, Numbered(first + 2), false);
            s.Add(page::IntAmount(first + 3, TaxX, top, BandW - TaxX, h, Numbered(first + 3)).WithZL());
            top += h;
        }

        s.Heading(top, Utf8("E. OŚWIADCZENIE PŁATNIKA/PODMIOTU LUB OSOBY WYZNACZONEJ PRZEZ PŁATNIKA/PODMIOT"),
                  5, 8);
        s.GreyMemo(0, top + 5, BandW, 29, Utf8(Oswiadczenie), 8);
        s.Text(73, 0, 168, 81, 9.5, S.Words(73));
        s.Text(74, 81, 168, BandW - 81, 9.5, S.Words(74));
        s.Box(0, 177.5, 95, 19, QStringLiteral("75. Data wypełnienia informacji (dzień - miesiąc - rok)"));
        s.Add(page::DateCells(QStringLiteral("F75"), QStringLiteral("P75"), 38.5, 186.5, 42, 5));
        s.Box(95, 177.5, 95, 19, Utf8("Podpis płatnika/osoby wyznaczonej przez płatnika"));

        s.Heading(196.5, Utf8("F. ADNOTACJE URZĘDU SKARBOWEGO"));
        s.GreyBox(0, 201.5, BandW, 20, Utf8("Uwagi urzędu skarbowego"));
        s.GreyBox(0, 221.5, 95, 8.5, Utf8("Identyfikator przyjmującego formularz"));
        s.GreyBox(95, 221.5, 95, 8.5, Utf8("Podpis przyjmującego formularz"));
        return p;
    }>();
}
