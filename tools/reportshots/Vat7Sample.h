#pragma once

// A VAT-7 of edition 9 as an office fills it in: a company's March 2006 with sales at
// every rate, purchases, a carried surplus and a declarant. Used by the pictures of the
// report pages and by the report benchmark.

#include "records/vat/Vat7_9.h"

#include <initializer_list>
#include <utility>

inline void FillVat7_9Sample(TVat7_9& r) {
    r.Clear();
    r.Rok = 2006;
    r.Mies = 3;
    r.P1 = QStringLiteral("676-000-21-89");
    r.P6 = QStringLiteral("Drugi Urząd Skarbowy Kraków");
    r.P7_1 = true;
    r.P8_1 = true;
    r.P9 = QStringLiteral("Przedsiębiorstwo Handlowe „Wisła” sp. z o.o.");
    r.P10 = QStringLiteral("Polska");
    r.P11 = QStringLiteral("małopolskie");
    r.P12 = QStringLiteral("Kraków");
    r.P13 = QStringLiteral("Kraków");
    r.P14 = QStringLiteral("Długa");
    r.P15 = QStringLiteral("7");
    r.P16 = QStringLiteral("3");
    r.P17 = QStringLiteral("Kraków");
    r.P18 = QStringLiteral("31-147");
    r.P19 = QStringLiteral("Kraków");
    r.P60 = true;
    r.P64_2 = true;
    r.P65_2 = true;
    r.P66 = QStringLiteral("Anna");
    r.P67 = QStringLiteral("Nowakowska");
    r.P69 = QStringLiteral("12 421 00 00");
    r.P70 = QDate(2006, 4, 20);
    for (const auto& [pole, zloty] : {std::pair{20, 1200},
                                      {22, 8450},
                                      {24, 3100},
                                      {25, 93},
                                      {26, 15400},
                                      {27, 1078},
                                      {28, 86500},
                                      {29, 19030},
                                      {30, 12000},
                                      {32, 4000},
                                      {33, 880},
                                      {42, 1250},
                                      {44, 24000},
                                      {45, 5280},
                                      {46, 41800},
                                      {47, 9196}})
        r.SetValue(static_cast<unsigned>(pole), Currency::FromZloty(zloty));
    // What the entries leave to the record, computed by its own rules.
    r.Recalc();
}
