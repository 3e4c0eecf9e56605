#pragma once

// An IFT-1/IFT-1R of edition 5 as an office fills it in: a company pays a recipient living
// abroad dividends, interest, licence fees and other income in 2006. Used by the pictures
// of the report pages, the tests and the benchmarks.

#include "records/ift/TIft1.h"

#include <initializer_list>
#include <tuple>
#include <utility>

inline void FillIft1Sample(TIft1& r) {
    r.Clear();
    r.P1 = QStringLiteral("676-000-21-89");
    r.P2 = QStringLiteral("IFT/12/2006");
    r.P3 = QDate(2007, 2, 26);
    r.P4 = QDate(2006, 1, 1);
    r.P5 = QDate(2006, 12, 31);
    r.P6 = QStringLiteral("Pierwszy Małopolski Urząd Skarbowy w Krakowie");
    r.P7_1 = true;
    r.P8 = QStringList{QStringLiteral("Przedsiębiorstwo Handlowe „Wisła”"), QStringLiteral("sp. z o.o.")};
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
    r.P19 = QStringLiteral("Müller");
    r.P20 = QStringLiteral("Johann");
    r.P21 = QStringLiteral("Karl");
    r.P22 = QStringLiteral("Greta");
    r.P23 = QDate(1961, 5, 14);
    r.P24 = QStringLiteral("Dresden");
    r.P25 = QStringLiteral("DE 811 907 980");
    r.P26 = QStringLiteral("Paszport");
    r.P27 = QStringLiteral("Niemcy");
    r.P28 = QStringLiteral("Leipzig");
    r.P29 = QStringLiteral("04109");
    r.P30 = QStringLiteral("Goethestraße");
    r.P31 = QStringLiteral("12");
    r.P32 = QStringLiteral("4");
    r.P73 = QStringLiteral("Anna");
    r.P74 = QStringLiteral("Nowakowska");
    r.P75 = QDate(2007, 2, 26);
    // Rows D.2 (dividends), D.3 (interest), D.4 (licence fees) and D.10: exempt income,
    // taxable income and rate in grosze.
    for (const auto& [first, exempt, taxable, rate] : {std::tuple{37, 0, 12000000, 1500},
                                                       {41, 500000, 2345000, 1000},
                                                       {45, 0, 980050, 1000},
                                                       {69, 0, 4200000, 2000}})
        for (const auto& [pole, grosze] : {std::pair{first, exempt}, {first + 1, taxable}, {first + 2, rate}})
            r.SetValue(static_cast<unsigned>(pole), Currency::FromRaw(std::int64_t{grosze} * 100));
    // What the entries leave to the record, computed by its own rules.
    r.Recalc();
}
