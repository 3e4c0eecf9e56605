#pragma once

// A CIT-2 as an office fills it in (any edition: they share their positions): a company's
// income from January to March 2006, deductions, advances of earlier months, tax on income
// spent on other purposes and two attachments. Used by the pictures of the report pages, the tests and the
// benchmarks.

#include "records/cit/TCit2.h"

#include <initializer_list>
#include <utility>

template <class R> void FillCit2Sample(R& r) {
    r.Clear();
    r.P1 = QStringLiteral("676-000-21-89");
    r.P4 = QDate(2006, 1, 1);
    r.P5 = QDate(2006, 3, 31);
    r.P6 = QStringLiteral("Pierwszy Małopolski Urząd Skarbowy w Krakowie");
    r.P8 = QStringLiteral("Przedsiębiorstwo Handlowe „Wisła” sp. z o.o.");
    r.P9 = QStringLiteral("Polska");
    r.P10 = QStringLiteral("Małopolskie");
    r.P11 = QStringLiteral("Kraków");
    r.P12 = QStringLiteral("Kraków");
    r.P13 = QStringLiteral("Długa");
    r.P14 = QStringLiteral("7");
    r.P15 = QStringLiteral("3");
    r.P16 = QStringLiteral("Kraków");
    r.P17 = QStringLiteral("31-147");
    r.P18 = QStringLiteral("Kraków");
    r.P49 = 1;
    r.P51 = 12;
    r.P53 = QStringLiteral("Anna Nowakowska");
    r.P54 = QStringLiteral("Michał Żółkiewski");
    r.P56 = QDate(2006, 4, 20);
    for (const auto& [pole, grosze] : {std::pair{19, 184512050},
                                       {20, 1200000},
                                       {21, 131244013},
                                       {24, 150000},
                                       {27, 320000},
                                       {28, 115050},
                                       {29, 200000},
                                       {31, 80000},
                                       {32, 43020},
                                       {38, 50000},
                                       {40, 4500000},
                                       {43, 100000},
                                       {45, 1000000},
                                       {47, 30000},
                                       {48, 1234}})
        r.SetValue(static_cast<unsigned>(pole), Currency::FromRaw(std::int64_t{grosze} * 100));
    // What the entries leave to the record, computed by its own rules.
    r.Recalc();
}
