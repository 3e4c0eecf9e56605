#pragma once

// A PIT-5L as an office fills it in: a wholesaler's March with one business of its own and
// a share in a partnership, since January, the social contributions deducted. The office
// enters the amounts; the record computes the rest by its own rules. The same sample serves
// the three editions, whose records have the same members. Used by the pictures of the
// report pages; the record reads the earlier months from the open database.

#include <QDate>
#include <QStringList>
#include <initializer_list>
#include <utility>

template <class R> void FillPit5LSample(R& r, int rok) {
    r.Clear();
    r.Rok = rok;
    r.Mies = 3;
    r.P1 = QStringLiteral("951-207-33-14");
    r.P5 = QStringLiteral("Urząd Skarbowy Kraków-Podgórze");
    r.Nazwisko = QStringLiteral("Zielińska");
    r.Imie = QStringLiteral("Małgorzata");
    r.DataUr = QDate(1971, 9, 23);
    r.P9 = QStringLiteral("Polska");
    r.P10 = QStringLiteral("małopolskie");
    r.P11 = QStringLiteral("Kraków");
    r.P12 = QStringLiteral("Kraków");
    r.P13 = QStringLiteral("Wielicka");
    r.P14 = QStringLiteral("45");
    r.P15 = QStringLiteral("7");
    r.P16 = QStringLiteral("Kraków");
    r.P17 = QStringLiteral("30-552");
    r.P18 = QStringLiteral("Kraków");
    r.P34 = QStringList{QStringLiteral("US-I/415/12/2006")};
    r.P35 = QStringList{QStringLiteral("15-02-2006")};
    r.P43 = QStringLiteral("951-207-33-14");
    r.P44 = QStringLiteral("356412876");
    r.P45 = QStringLiteral("Hurtownia Spożywcza Zielińska");
    r.P46 = QStringLiteral("Kraków, ul. Wielicka 45");
    r.P52 = QStringLiteral("677-230-11-99");
    r.P53 = QStringLiteral("351207775");
    r.P54 = QStringLiteral("Zielińska i Wspólnicy sp. j.");
    r.P55 = QStringLiteral("Wieliczka");
    r.P79 = 1;
    // Income and costs since January, the earlier months' advances, the deductions and the
    // shares in the two businesses.
    for (const auto& [pole, grosze] : {std::pair{19, 9840000LL},
                                       {20, 7512050LL},
                                       {31, 214800LL},
                                       {36, 50000LL},
                                       {37, 20000LL},
                                       {38, 10000LL},
                                       {47, 10000LL},
                                       {56, 5000LL}})
        r.Slot(pole) = Currency::FromGrosze(grosze);
    // The businesses' rows of part H, which part C sums, and the month's contributions.
    r.PrzychAktMies[1] = Currency::FromGrosze(7440000);
    r.KosztAktMies[1] = Currency::FromGrosze(5912050);
    r.PrzychAktMies[2] = Currency::FromGrosze(2400000);
    r.KosztAktMies[2] = Currency::FromGrosze(1600000);
    r.SklSpolAktMies = Currency::FromGrosze(245631);
    r.SklZdrowAktMies = Currency::FromGrosze(58227);
    r.Recalc();
}
