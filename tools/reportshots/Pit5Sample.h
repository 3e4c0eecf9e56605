#pragma once

// A PIT-5 of edition 15 as an office fills it in: a shopkeeper's March 2006 with business
// and rental income since January, a loss of past years deducted. Used by the pictures of
// the report pages.

#include "records/pit/TPit5_15.h"

#include <initializer_list>
#include <utility>

inline void FillPit5_15Sample(TPit5_15& r) {
    r.Clear();
    r.Rok = 2006;
    r.Mies = 3;
    r.P1 = QStringLiteral("951-207-33-18");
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
    // Income, costs and income less costs since January: the shop, the flat let, both.
    for (const auto& [pole, grosze] : {std::pair{19, 4520000LL},
                                       {20, 3175040LL},
                                       {21, 1344960LL},
                                       {23, 600000LL},
                                       {24, 120000LL},
                                       {25, 480000LL},
                                       {27, 5120000LL},
                                       {28, 3295040LL},
                                       {29, 1824960LL},
                                       {32, 200000LL},
                                       {33, 1624960LL}})
        r.Slot(pole) = Currency::FromGrosze(grosze);
}
