#pragma once

// A PIT-5 of edition 15 as an office fills it in: a shopkeeper's March 2006 with business
// and rental income since January, a loss of past years deducted. The office enters the
// amounts; the record computes the rest by its own rules. Used by the pictures of the
// report pages; the record reads the earlier months from the open database.

#include "records/pit/TPit5_15.h"

#include <initializer_list>
#include <utility>

inline void FillPit5_15Sample(TPit5_15& r) {
    r.Clear();
    r.Rok = 2006;
    r.Mies = 3;
    r.P1 = QStringLiteral("951-207-33-14");
    r.P5 = QStringLiteral("Urząd Skarbowy Warszawa-Mokotów");
    r.Nazwisko = QStringLiteral("Wiśniewski");
    r.Imie = QStringLiteral("Tomasz");
    r.DataUr = QDate(1964, 4, 12);
    r.P9 = QStringLiteral("Polska");
    r.P10 = QStringLiteral("mazowieckie");
    r.P11 = QStringLiteral("Warszawa");
    r.P12 = QStringLiteral("Warszawa");
    r.P13 = QStringLiteral("Puławska");
    r.P14 = QStringLiteral("112");
    r.P15 = QStringLiteral("14");
    r.P16 = QStringLiteral("Warszawa");
    r.P17 = QStringLiteral("02-620");
    r.P18 = QStringLiteral("Warszawa");
    // Income and costs since January of the shop and of the flat let, a loss of past years.
    for (const auto& [pole, grosze] :
         {std::pair{19, 4520000LL}, {20, 3175040LL}, {23, 600000LL}, {24, 120000LL}, {32, 200000LL}})
        r.Slot(pole) = Currency::FromGrosze(grosze);
    // The shop's row of part K and the flat's of part M, as part C has them, and the month's
    // contributions.
    r.PrzychAktMies[1] = Currency::FromGrosze(4520000);
    r.KosztAktMies[1] = Currency::FromGrosze(3175040);
    r.PrzychAktMies[TPit5_15::Layout.KRows + 1] = Currency::FromGrosze(600000);
    r.KosztAktMies[TPit5_15::Layout.KRows + 1] = Currency::FromGrosze(120000);
    r.SklSpolAktMies = Currency::FromGrosze(245631);
    r.SklZdrowAktMies = Currency::FromGrosze(58227);
    r.Recalc();
}
