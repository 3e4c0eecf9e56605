#pragma once

// A PIT-4 as an office fills it in, for any of its three editions: a printing house's
// March with wages, contracts and a pensioner, an overpayment of the previous year
// credited. Used by the pictures of the report pages.

#include "platform/Currency.h"

#include <QDate>
#include <QStringList>
#include <initializer_list>
#include <utility>

template <class R> void FillPit4Sample(R& r, int rok) {
    r.Clear();
    r.Rok = rok;
    r.Mies = 3;
    r.P1 = QStringLiteral("526-104-08-28");
    r.P6 = QStringLiteral("Urząd Skarbowy Kraków-Podgórze");
    r.P7_1 = true;
    r.P8 = QStringList{QStringLiteral("Drukarnia Wisła Sp. z o.o.")};
    r.P9 = QStringLiteral("Polska");
    r.P10 = QStringLiteral("małopolskie");
    r.P11 = QStringLiteral("Kraków");
    r.P12 = QStringLiteral("Kraków");
    r.P13 = QStringLiteral("Zabłocie");
    r.P14 = QStringLiteral("23");
    r.P15 = QStringLiteral("4");
    r.P16 = QStringLiteral("Kraków");
    r.P17 = QStringLiteral("30-701");
    r.P18 = QStringLiteral("Kraków");
    // Wages of 14 employees, contracts of 3 persons, one pensioner; 44 zł credited.
    for (const auto& [pole, grosze] : {std::pair{19, 1400LL},
                                       {20, 4863250LL},
                                       {21, 372100LL},
                                       {25, 100LL},
                                       {26, 180000LL},
                                       {27, 12600LL},
                                       {40, 300LL},
                                       {41, 720000LL},
                                       {42, 115200LL},
                                       {47, 4400LL},
                                       {52, 1000LL}})
        r.SetValue(static_cast<unsigned>(pole), Currency::FromGrosze(grosze));
    r.P54 = QStringList{QStringLiteral("Wynagrodzenie płatnika potrącone z kwoty do przekazania.")};
    r.P55 = QStringLiteral("Anna");
    r.P56 = QStringLiteral("Zielińska");
    // What the entries leave to the record, computed by its own rules.
    r.Recalc();
}
