#pragma once

// A PIT-5L as an office fills it in: a wholesaler's March with one business of its own and
// a share in a partnership, since January, the social contributions deducted. The same
// sample serves the three editions, whose records have the same members. Used by the
// pictures of the report pages.

#include <QDate>
#include <QStringList>
#include <initializer_list>
#include <utility>

template <class R> void FillPit5LSample(R& r, int rok) {
    r.Clear();
    r.Rok = rok;
    r.Mies = 3;
    r.P1 = QStringLiteral("951-207-33-18");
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
    r.P43 = QStringLiteral("951-207-33-18");
    r.P44 = QStringLiteral("356412873");
    r.P45 = QStringLiteral("Hurtownia Spożywcza Zielińska");
    r.P46 = QStringLiteral("Kraków, ul. Wielicka 45");
    r.P52 = QStringLiteral("677-230-11-94");
    r.P53 = QStringLiteral("351207776");
    r.P54 = QStringLiteral("Zielińska i Wspólnicy sp. j.");
    r.P55 = QStringLiteral("Wieliczka");
    r.P79 = 1;
    for (const auto& [pole, grosze] :
         {std::pair{19, 9840000LL}, {20, 7512050LL}, {21, 2327950LL}, {24, 245631LL},  {25, 2082319LL},
          {27, 2082300LL},          {28, 395637LL},  {29, 58227LL},   {30, 337410LL},  {31, 214800LL},
          {32, 122600LL},           {33, 337400LL},  {36, 50000LL},   {37, 20000LL},   {38, 10000LL},
          {39, 112600LL},           {41, 112600LL},  {47, 10000LL},   {48, 7440000LL}, {49, 5912050LL},
          {50, 1527950LL},          {56, 5000LL},    {57, 2400000LL}, {58, 1600000LL}, {59, 800000LL}})
        r.Slot(pole) = Currency::FromGrosze(grosze);
}
