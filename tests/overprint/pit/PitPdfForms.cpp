// The PIT forms in the overprint's forms table, each edition taken from the table of
// editions. PIT-5 is filled from its items themselves; PIT-4 too, its payer's name, which
// the form prints on one line, given two. Every member a PIT-5L page reads holds a value of
// its own, a text naming its position, each amount position k holding k zloty 25 grosze.
// PIT-8A, PIT-11/8B and PIT-13 are filled in every position: distinct amounts, each with
// grosze, so that the two formats of PIT-8A tell apart; an address whose parts each have a
// first word of their own; both boxes of each group set.

#include "../PdfFill.h"
#include "shell/EditionsPit.h"

#include <concepts>

using namespace currency_literals;
using declaration_forms::EditionRow;

namespace {

template <class R> void BesidePit4(R& r) {
    r.P8 = QStringList{QStringLiteral("żółw"), QStringLiteral("spółka")};
}

template <class R> void FillPit5L(R& r) {
    r.P1 = QStringLiteral("526-000-12-46");
    r.Mies = 3;
    r.Rok = 2006;
    r.P5 = QStringLiteral("urząd");
    r.Nazwisko = QStringLiteral("żak");
    r.Imie = QStringLiteral("jan");
    r.DataUr = QDate(1970, 12, 31);
    QString* const address[] = {&r.P9,  &r.P10, &r.P11, &r.P12, &r.P13,
                                &r.P14, &r.P15, &r.P16, &r.P17, &r.P18};
    for (int i = 0; i < 10; ++i)
        *address[i] = QStringLiteral("ł%1").arg(9 + i);
    r.P34 = QStringList{QStringLiteral("dec34"), QStringLiteral("dec34b")};
    r.P35 = QStringList{QStringLiteral("dat35")};
    QString* const rows[4][4] = {{&r.P43, &r.P44, &r.P45, &r.P46},
                                 {&r.P52, &r.P53, &r.P54, &r.P55},
                                 {&r.P61, &r.P62, &r.P63, &r.P64},
                                 {&r.P70, &r.P71, &r.P72, &r.P73}};
    for (int row = 1; row <= 4; ++row) {
        const int b = R::Row(row);
        *rows[row - 1][0] = QStringLiteral("%1-456-78-90").arg(row);
        *rows[row - 1][1] = QStringLiteral("%187654321").arg(row + 4);
        *rows[row - 1][2] = QStringLiteral("ń%1").arg(b + 2);
        *rows[row - 1][3] = QStringLiteral("ś%1").arg(b + 3);
    }
    for (int k = 19; k <= 78; ++k)
        if (k != 34 && k != 35 && (k < 43 || (k - 43) % 9 >= 4))
            r.Slot(k) = Currency::FromZloty(k) + 0.25_zl;
    r.P79 = 7;
    r.P80 = 8;
    r.P81 = 9;
}

template <class R> void FillAmounts(R& r, int first, int last) {
    for (int k = first; k <= last; ++k)
        r.Slot(k) = Currency::FromRaw((1000LL * k + k) * Currency::Scale + 3700);
}

QStringList Address() {
    return {QStringLiteral("Polska"),  QStringLiteral("Łódzkie"),  QStringLiteral("Zgierski"),
            QStringLiteral("Ozorków"), QStringLiteral("Źródlana"), QStringLiteral("12a"),
            QStringLiteral("7"),       QStringLiteral("Śladków"),  QStringLiteral("95-035"),
            QStringLiteral("Żychlin")};
}

void FillForm(TPit8A& r) {
    r.P1 = QStringLiteral("526-000-12-46");
    r.Mies = 7;
    r.Rok = 2006;
    r.P6 = QStringLiteral("Urząd Skarbowy Łódź-Bałuty");
    r.P7_1 = r.P7_2 = true;
    r.P8 = QStringList{QStringLiteral("Zakład Usług"), QStringLiteral("Różnych sp. z o.o.")};
    QString* address[] = {&r.P9, &r.P10, &r.P11, &r.P12, &r.P13, &r.P14, &r.P15, &r.P16, &r.P17, &r.P18};
    for (int i = 0; i < 10; ++i)
        *address[i] = Address()[i];
    FillAmounts(r, 19, 53);
    // Rates of a few percent, which fit between the base and the tax.
    for (const Pit8ARow& row : Pit8ARows)
        if (row.Rate != 0)
            r.Slot(row.Rate) = Currency::FromRaw(row.Rate * Currency::Scale / 2 + 3700);
    r.P54 = QStringLiteral("Michał");
    r.P55 = QStringLiteral("Kowalczyk");
}

void FillForm(TPit11& r) {
    r.P1 = QStringLiteral("526-000-12-46");
    r.P4 = QDate(2006, 1, 1);
    r.P5 = QDate(2006, 12, 31);
    r.P6 = QStringLiteral("Urząd Skarbowy w Tarnowie");
    r.P7_1 = r.P7_2 = true;
    r.P8 = QStringList{QStringLiteral("Przedsiębiorstwo Handlowe")};
    QString* payer[] = {&r.P9, &r.P10, &r.P11, &r.P12, &r.P13, &r.P14, &r.P15, &r.P16, &r.P17, &r.P18};
    QString* taxpayer[] = {&r.P23, &r.P24, &r.P25, &r.P26, &r.P27, &r.P28, &r.P29, &r.P30, &r.P31, &r.P32};
    for (int i = 0; i < 10; ++i) {
        *payer[i] = Address()[i];
        *taxpayer[i] = Address()[i];
    }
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

void FillForm(TPit13& r) {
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
    r.P37 = QStringList{QStringLiteral("DE/123/06"), QStringLiteral("DE/456/06")};
    r.P38 = QStringList{QStringLiteral("12-05-2006"), QStringLiteral("30-06-2006")};
    r.P43 = QDate(2006, 12, 20);
}

template <class Screen, class R, KeyOrder Keys> PdfOwn<R> Own(const EditionRow<Screen, R, Keys>& row) {
    if constexpr (std::derived_from<R, Pit4Form<R>>)
        // A printer whose printable area begins further right and less far down than the
        // table's usual one.
        return {.Fill = pdf_fill::FromItems(row.Overprint, &BesidePit4<R>), .Margins = QMarginsF(7, 8, 6, 6)};
    else if constexpr (std::derived_from<R, Pit5LForm<R>>)
        return {.Fill = &FillPit5L<R>};
    else if constexpr (requires(R & r) { FillForm(r); })
        // A top margin above PIT-13's NIP, which would otherwise be raised to the printable
        // area's top edge.
        return {.Fill = [](R& r) { FillForm(r); }, .Margins = QMarginsF(6, 3, 6, 6)};
    else
        return {.Fill = pdf_fill::FromItems(row.Overprint)};
}

} // namespace

std::vector<PdfForm> PitPdfForms() {
    return PdfFormsOf([](auto visit) { declaration_forms::PitRows(visit); },
                      [](const auto& row) { return Own(row); });
}
