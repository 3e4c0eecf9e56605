#pragma once

// PIT-8A, PIT-11/8B and PIT-13 as an office fills them in: a printing house's lump-sum tax of
// May 2006, its information on one employee's income of 2006, and a shareholder's advance
// on shares sold in May 2006. Used by the pictures of the report pages.

#include "records/pit/TPit11.h"
#include "records/pit/TPit13.h"
#include "records/pit/TPit8A.h"

#include <QStringList>
#include <array>
#include <initializer_list>
#include <utility>

namespace pit8a_sample {

// An address in Kraków, part by part from the country.
inline void Address(const std::array<QString*, 10>& parts) {
    const char* const texts[] = {"Polska", "małopolskie", "Kraków", "Kraków", "Wielicka",
                                 "44",     "3",           "Kraków", "30-552", "Kraków"};
    for (std::size_t i = 0; i < parts.size(); ++i)
        *parts[i] = QString::fromUtf8(texts[i]);
}

} // namespace pit8a_sample

inline void FillPit8ASample(TPit8A& r) {
    r.Clear();
    r.Rok = 2006;
    r.Mies = 5;
    r.P1 = QStringLiteral("526-104-08-28");
    r.P6 = QStringLiteral("Pierwszy Urząd Skarbowy w Krakowie");
    r.P7_1 = true;
    r.P8 = QStringList{QStringLiteral("Drukarnia Wisła Sp. z o.o.")};
    pit8a_sample::Address({&r.P9, &r.P10, &r.P11, &r.P12, &r.P13, &r.P14, &r.P15, &r.P16, &r.P17, &r.P18});
    // A prize, interest on a loan at 20 %, dividends at 19 %; the fee for paying on time.
    for (const auto& [pole, zloty] : {std::pair{19, 2500}, {27, 1800}, {28, 20}, {36, 12000}, {37, 19}})
        r.SetValue(static_cast<unsigned>(pole), Currency::FromZloty(zloty));
    r.SetValue(52, Currency::FromRaw(126700));
    r.P54 = QStringLiteral("Anna");
    r.P55 = QStringLiteral("Bielecka");
}

inline void FillPit11Sample(TPit11& r) {
    r.Clear();
    r.P1 = QStringLiteral("526-104-08-28");
    r.P4 = QDate(2006, 1, 1);
    r.P5 = QDate(2006, 12, 31);
    r.P6 = QStringLiteral("Pierwszy Urząd Skarbowy w Krakowie");
    r.P7_1 = true;
    r.P8 = QStringList{QStringLiteral("Drukarnia Wisła Sp. z o.o.")};
    pit8a_sample::Address({&r.P9, &r.P10, &r.P11, &r.P12, &r.P13, &r.P14, &r.P15, &r.P16, &r.P17, &r.P18});
    r.P19 = QStringLiteral("677-120-45-60");
    r.P20 = QStringLiteral("Kowalczyk");
    r.P21 = QStringLiteral("Piotr");
    r.P22 = QDate(1975, 8, 21);
    pit8a_sample::Address({&r.P23, &r.P24, &r.P25, &r.P26, &r.P27, &r.P28, &r.P29, &r.P30, &r.P31, &r.P32});
    r.P27 = QStringLiteral("Starowiślna");
    r.P33_1 = true;
    // A year's pay and its advances, a contract for specific work, the contributions.
    for (const auto& [pole, grosze] : {std::pair{34, 4860000LL},
                                       {35, 122760LL},
                                       {37, 402300LL},
                                       {52, 300000LL},
                                       {53, 60000LL},
                                       {55, 45600LL},
                                       {75, 666288LL},
                                       {77, 377460LL}})
        r.SetValue(static_cast<unsigned>(pole), Currency::FromRaw(grosze * 100));
    r.P79_2 = true;
    r.P80 = QStringLiteral("Anna");
    r.P81 = QStringLiteral("Bielecka");
}

inline void FillPit13Sample(TPit13& r) {
    r.Clear();
    r.Rok = 2006;
    r.Mies = 5;
    r.P1 = QStringLiteral("677-120-45-60");
    r.P6 = QStringLiteral("Urząd Skarbowy Kraków-Podgórze");
    r.Nazwisko = QStringLiteral("Kowalczyk");
    r.Imie = QStringLiteral("Piotr");
    r.DataUr = QDate(1975, 8, 21);
    pit8a_sample::Address({&r.P10, &r.P11, &r.P12, &r.P13, &r.P14, &r.P15, &r.P16, &r.P17, &r.P18, &r.P19});
    // Shares sold, and other revenue from securities.
    for (const auto& [pole, grosze] :
         {std::pair{20, 2450000LL}, {21, 1980050LL}, {29, 120000LL}, {30, 35000LL}})
        r.SetValue(static_cast<unsigned>(pole), Currency::FromRaw(grosze * 100));
    r.P37 = QStringList{QStringLiteral("US/1/2006")};
    r.P38 = QStringList{QStringLiteral("15-03-2006")};
    r.SetValue(39, Currency::FromZloty(500));
    r.SetValue(40, Currency::FromZloty(200));
    r.SetValue(41, Currency::FromZloty(50));
    r.P43 = QDate(2006, 6, 12);
}
