// PIT-8A, PIT-11/8B and PIT-13 in the overprint's forms table, filled in every position:
// distinct amounts, each with grosze, so that the two formats of PIT-8A tell apart; an
// address whose parts each have a first word of their own; both boxes of each group set.

#include "../PdfForms.h"
#include "overprint/pit/PitPrintouts.h"
#include "sheets/pit/FPit11Wsp.h"
#include "sheets/pit/FPit13Wsp.h"
#include "sheets/pit/FPit8AWsp.h"

namespace {

// Describes PIT-8A, PIT-11/8B and PIT-13 as rows a PDF check can fill and print. Each form has a
// fill function that writes to its current record through the global pointer, sharing FillAmounts
// and Address with the others. FormRow joins that function with the sheet table, the items and the
// two pages. The records must exist when a fill function runs.
template <class R> void FillAmounts(R& r, int first, int last) {
    // Both ends are included. Position 19 gets 19019 times Scale plus 3700 raw units, so no two
    // positions hold the same amount.
    for (int k = first; k <= last; ++k)
        r.Slot(k) = Currency::FromRaw((1000LL * k + k) * Currency::Scale + 3700);
}

// Ten parts in the order of each form's address positions; the loops below index 0 to 9, so the
// count must stay ten.
QStringList Address() {
    return {QStringLiteral("Polska"),  QStringLiteral("Łódzkie"),  QStringLiteral("Zgierski"),
            QStringLiteral("Ozorków"), QStringLiteral("Źródlana"), QStringLiteral("12a"),
            QStringLiteral("7"),       QStringLiteral("Śladków"),  QStringLiteral("95-035"),
            QStringLiteral("Żychlin")};
}

void FillPit8A() {
    TPit8A& r = *CurrentPit8A;
    r.P1 = QStringLiteral("526-000-12-46");
    r.Mies = 7;
    r.Rok = 2006;
    r.P6 = QStringLiteral("Urząd Skarbowy Łódź-Bałuty");
    r.P7_1 = r.P7_2 = true;
    r.P8 = QStringList{QStringLiteral("Zakład Usług"), QStringLiteral("Różnych sp. z o.o.")};
    QString* address[] = {&r.P9, &r.P10, &r.P11, &r.P12, &r.P13, &r.P14, &r.P15, &r.P16, &r.P17, &r.P18};
    for (int i = 0; i < 10; ++i)
        *address[i] = Address()[i];
    // This also fills the rate positions, so the loop below must come after it to replace them:
    // rate position 28 drops from 28028 to 14, plus the same 3700 raw units.
    FillAmounts(r, 19, 53);
    // Rates of a few percent, which fit between the base and the tax.
    for (const Pit8ARow& row : Pit8ARows)
        if (row.Rate != 0)
            r.Slot(row.Rate) = Currency::FromRaw(row.Rate * Currency::Scale / 2 + 3700);
    r.P54 = QStringLiteral("Michał");
    r.P55 = QStringLiteral("Kowalczyk");
}

void FillPit11() {
    TPit11& r = *CurrentPit11;
    r.P1 = QStringLiteral("526-000-12-46");
    r.P4 = QDate(2006, 1, 1);
    r.P5 = QDate(2006, 12, 31);
    r.P6 = QStringLiteral("Urząd Skarbowy w Tarnowie");
    r.P7_1 = r.P7_2 = true;
    r.P8 = QStringList{QStringLiteral("Przedsiębiorstwo Handlowe")};
    QString* payer[] = {&r.P9, &r.P10, &r.P11, &r.P12, &r.P13, &r.P14, &r.P15, &r.P16, &r.P17, &r.P18};
    // Payer and taxpayer get the same ten texts, so only their places on the sheet tell the two
    // addresses apart.
    QString* taxpayer[] = {&r.P23, &r.P24, &r.P25, &r.P26, &r.P27, &r.P28, &r.P29, &r.P30, &r.P31, &r.P32};
    for (int i = 0; i < 10; ++i) {
        *payer[i] = Address()[i];
        *taxpayer[i] = Address()[i];
    }
    // The taxpayer's NIP prints only with exactly ten digits, so a shorter one would leave its
    // item without any print.
    r.P19 = QStringLiteral("871-100-22-33");
    r.P20 = QStringLiteral("Żółkiewska");
    r.P21 = QStringLiteral("Anna");
    r.P22 = QDate(1970, 3, 15);
    r.P33_1 = r.P33_2 = r.P33_3 = r.P33_4 = true;
    FillAmounts(r, 34, 78);
    r.P79_1 = r.P79_2 = true;
    r.P80 = QStringLiteral("Jan");
    r.P81 = QStringLiteral("Nowak");
}

void FillPit13() {
    TPit13& r = *CurrentPit13;
    r.P1 = QStringLiteral("526-000-12-46");
    r.Mies = 11;
    r.Rok = 2006;
    r.P6 = QStringLiteral("Drugi Urząd Skarbowy");
    r.Nazwisko = QStringLiteral("Ćwiklińska");
    r.Imie = QStringLiteral("Ewa");
    r.DataUr = QDate(1965, 9, 30);
    QString* address[] = {&r.P10, &r.P11, &r.P12, &r.P13, &r.P14, &r.P15, &r.P16, &r.P17, &r.P18, &r.P19};
    for (int i = 0; i < 10; ++i)
        *address[i] = Address()[i];
    FillAmounts(r, 20, 42);
    // Two decisions with two dates, so that both lists run onto a second line.
    r.P37 = QStringList{QStringLiteral("DE/123/06"), QStringLiteral("DE/456/06")};
    r.P38 = QStringList{QStringLiteral("12-05-2006"), QStringLiteral("30-06-2006")};
    r.P43 = QDate(2006, 12, 20);
}

// The 3 mm top margin is given to all three forms, though it is chosen for PIT-13, whose NIP lies
// at 3.5 mm.
template <class R>
PdfForm FormRow(const char* name, void (*fill)(), R* const& current, WspTable table,
                std::span<const PrintItem<R>> (*items)(int), std::array<void (*)(), 2> pages) {
    // A top margin above PIT-13's NIP, which would otherwise be raised to the printable
    // area's top edge.
    PdfForm form{name, fill, {}, QMarginsF(6, 3, 6, 6)};
    for (int n = 1; n <= 2; ++n)
        form.Pages.push_back(PdfPageOf<R>(current, table, pages[n - 1], items(n)));
    return form;
}

} // namespace

// The record type is checked for the pointer and the items only. Fill functions, tables and pages
// of another form would compile too, so each row has to be kept consistent by hand.
std::vector<PdfForm> Pit8APdfForms() {
    return {
        FormRow<TPit8A>("PIT-8A", &FillPit8A, CurrentPit8A, Pit8AWsp, Pit8APrintout.Items,
                        {Pit8APrintout.Pages[0], Pit8APrintout.Pages[1]}),
        FormRow<TPit11>("PIT-11", &FillPit11, CurrentPit11, Pit11Wsp, Pit11Printout.Items,
                        {Pit11Printout.Pages[0], Pit11Printout.Pages[1]}),
        FormRow<TPit13>("PIT-13", &FillPit13, CurrentPit13, Pit13Wsp, Pit13Printout.Items,
                        {Pit13Printout.Pages[0], Pit13Printout.Pages[1]}),
    };
}
