/*
 * Fills three VAT notices with fixed values, each function writing straight into the record its
 * caller passes. Every one starts with Clear, so a record can be filled again and nothing of its
 * former content mixes in. The functions share no state and may run in any order, and none ends in
 * a recalculation, since they enter no amounts. The first two describe one company and have to
 * agree with each other, while the third stands alone.
 */
#pragma once

// The VAT notices as an office fills them in: a company's VAT-R registering for VAT with its
// VAT-R/UE, and a person's VAT-Z after the business was wound up. Used by the pictures of
// the report pages and by the benchmarks.

#include "records/vat/TVatR.h"
#include "records/vat/TVatRUE.h"
#include "records/vat/TVatZ_4.h"

inline void FillVatRSample(TVatR& r) {
    r.Clear();
    r.P1 = QStringLiteral("676-000-21-89");
    r.P4_1 = true;
    r.P5 = QStringLiteral("Drugi Urząd Skarbowy Kraków");
    // A list rather than a single text: the foreign tax office with its number comes first, its
    // address second.
    r.P6 = {QStringLiteral("Finanzamt Wien 1/23"), QStringLiteral("Vordere Zollamtsstraße 7, 1030 Wien")};
    r.P7_1 = true;
    r.P9_1 = true;
    r.P10 = QStringLiteral("Przedsiębiorstwo Handlowe „Wisła” sp. z o.o.");
    r.P11 = QStringLiteral("PH Wisła");
    r.P12 = QStringLiteral("351234565");
    r.P13 = QDate(2006, 2, 1);
    r.P14 = QStringLiteral("Polska");
    r.P15 = QStringLiteral("małopolskie");
    r.P16 = QStringLiteral("Kraków");
    r.P17 = QStringLiteral("Kraków");
    r.P18 = QStringLiteral("Długa");
    r.P19 = QStringLiteral("7");
    r.P20 = QStringLiteral("3");
    r.P21 = QStringLiteral("Kraków");
    r.P22 = QStringLiteral("31-147");
    r.P23 = QStringLiteral("Kraków");
    r.P24 = QStringLiteral("12 421 00 00");
    r.P26 = QStringLiteral("biuro@wisla.pl");
    r.P27 = QStringLiteral("ATU12345678");
    r.P28_1 = true;
    r.P28_6 = true;
    // The same day as P5 of the VAT-R/UE sample below; change both together.
    r.P29 = QDate(2006, 3, 1);
    r.P30_3 = true;
    r.P32_1 = true;
    r.P33a = 2;
    r.P33b = 2006;
    r.P34_4 = true;
    r.P36_2 = true;
    r.P37a = 1;
    r.P37b = 2006;
    r.P38_1 = true;
    r.P39 = QStringLiteral("Anna");
    r.P40 = QStringLiteral("Nowakowska");
    r.P41 = QStringLiteral("12 421 00 01");
    r.P42 = QStringLiteral("a.nowakowska@wisla.pl");
    r.P43 = QDate(2006, 2, 20);
}

inline void FillVatRUESample(TVatRUE& r) {
    r.Clear();
    // The number and the name in P3 repeat P1 and P10 of the VAT-R sample, so that the two notices
    // read as one company's.
    r.P1 = QStringLiteral("676-000-21-89");
    r.P2_1 = true;
    r.P3 = QStringLiteral("Przedsiębiorstwo Handlowe „Wisła” sp. z o.o.");
    r.P4_1 = true;
    r.P4_2 = true;
    r.P5 = QDate(2006, 3, 1);
    r.P8_2 = true;
}

inline void FillVatZSample(TVatZ_4& r) {
    r.Clear();
    r.P1 = QStringLiteral("945-123-45-61");
    r.P4 = QStringLiteral("Urząd Skarbowy Kraków-Podgórze");
    r.P5_2 = true;
    // Surname, first name and date of birth share this one field, and the names must match P25 and
    // P24 below.
    r.P6 = QStringLiteral("Kowalski Jan 17-05-1970");
    r.P7 = QStringLiteral("Polska");
    r.P8 = QStringLiteral("małopolskie");
    r.P9 = QStringLiteral("Kraków");
    r.P10 = QStringLiteral("Kraków");
    r.P11 = QStringLiteral("Wielicka");
    r.P12 = QStringLiteral("25");
    r.P13 = QStringLiteral("4");
    r.P14 = QStringLiteral("Kraków");
    r.P15 = QStringLiteral("30-552");
    r.P16 = QStringLiteral("Kraków");
    r.P17 = QStringLiteral("12 656 00 00");
    r.P19 = QStringLiteral("jan.kowalski@poczta.pl");
    r.P20 = QDate(2006, 6, 30);
    r.P21_1 = true;
    r.P22 = QStringLiteral("Urząd Skarbowy Kraków-Podgórze");
    // June 2006, the month of the date in P20; the notice itself is dated a few days later, in
    // P26.
    r.P23Mies = 6;
    r.P23Rok = 2006;
    r.P24 = QStringLiteral("Jan");
    r.P25 = QStringLiteral("Kowalski");
    r.P26 = QDate(2006, 7, 3);
}
