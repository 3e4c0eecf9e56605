#pragma once

// The captions of the PIT-4 form, edition 15, as its report pages print them: the header, the
// office, the payer, the rows of the sources of part C (each at the row's first position, the
// number of taxpayers) and their total, the rows of the settlement, parts D and E and the
// office's frames. The screens name the sums of 51 and 53 and the first row in their own
// words.

#include "PitCaptions.h"
#include "sheets/AmountFormats.h"
#include "sheets/pit/FPit4Wsp.h"
#include "sheets/pit/Pit4Sheet.h"

// With the address at positions 9 to 18.
inline constexpr auto Pit4_15Captions = JoinedCaptions(
    TCaptionTable<33>{{
        // clang-format off
        {1, 0, pitcaption::NipPlatnika}, {2, 0, common::NumerDokumentu}, {3, 0, common::Status},
        {4, 0, common::Miesiac}, {5, 0, common::Rok}, {6, 0, common::Urzad},
        {7, 0, pitcaption::RodzajPlatnika}, {7, 1, "1. płatnik niebędący osobą fizyczną"},
        {7, 2, common::OsobaFizyczna}, {8, 0, common::Nazwa},
        // clang-format on
        {19, 0,
         "1. Wynagrodzenia i inne przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej i "
         "spółdzielczego stosunku pracy oraz zasiłki pieniężne z ubezpieczenia społecznego wypłacane "
         "przez zakład pracy"},
        {22, 0,
         "2. Należności z tytułu pracy w rolniczych spółdzielniach produkcyjnych (dniówki obrachunkowe, "
         "udziały)"},
        {25, 0, "3. Emerytury - renty krajowe oraz inne świadczenia o podobnym charakterze"},
        {28, 0, "4. Emerytury - renty zagraniczne"},
        {31, 0, "5. Świadczenia z ubezpieczenia społecznego wypłacane przez organ rentowy"},
        {34, 0, "6. Należności za pracę osób tymczasowo aresztowanych lub skazanych"},
        {37, 0, "7. Świadczenia z Funduszu Pracy i Funduszu Gwarantowanych Świadczeń Pracowniczych"},
        {40, 0, "8. Inne przychody"},
        {43, 0, "Razem (suma kwot z poz. 21, 24, 27, 30, 33, 36, 39 i 42)"},
        {44, 0,
         "Zaliczki, których pobór został ograniczony na podstawie przepisów ustawy - Ordynacja podatkowa"},
        {45, 0, "Kwota należna w związku z ograniczeniem poboru zaliczek w poprzednich miesiącach"},
        {46, 0, "Podatek dodatkowo pobrany z rozliczenia za ubiegły rok"},
        {47, 0, "Nadpłata zaliczona z rozliczenia za ubiegły rok"},
        {48, 0, "Nadpłata zwrócona w gotówce z rozliczenia za ubiegły rok"},
        {49, 0, "Podatek pobrany przekazany na rachunek funduszu rehabilitacji osób niepełnosprawnych"},
        {50, 0, "Zaliczki pobrane od należności z tytułu działalności wymienionej w art. 13 i 18 ustawy"},
        {51, 0,
         "Kwota pobranego podatku do przekazania do urzędu skarbowego (poz. 43 + poz. 45 + poz. 46 + "
         "poz. 50 - poz. 44 - poz. 47 - poz. 48 - poz. 49)"},
        {52, 0, "Wynagrodzenie płatnika z tytułu terminowego wpłacania podatku, od kwoty z poz. 51"},
        {53, 0, "Kwota do wpłaty (poz. 51 - poz. 52)"},
        {54, 0, "Wyjaśnienie różnicy między kwotą pobranego podatku a kwotą wpłaconego podatku"},
        {55, 0, common::Imie},
        {56, 0, common::Nazwisko},
        {57, 0, "Podpis płatnika / osoby reprezentującej"},
    }},
    AddressCaptions(9), OfficeCaptions(58));

// The screens' wordings, shared by the editions.
inline constexpr TSheetCaption Pit4OnScreen[] = {
    {7, 1, "1. płatnik niebędący osobą fizyczną"},
    {19, 0,
     "1. Wynagrodzenia i inne przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej, "
     "spółdzielczego stosunku pracy oraz zasiłki pieniężne z ubezpieczenia społecznego wypłacone "
     "przez zakład pracy"},
    {43, 0, "RAZEM"},
    {51, 0, "Kwota pobranego podatku do przekazania do urzędu skarbowego"},
    {53, 0, "Kwota do wpłaty"},
    {57, 0, "Podpis płatnika / osoby reprezentującej płatnika"},
};
// The older screen of this edition names the NIP, the kind of payer and the name in short.
inline constexpr TCaptionTable<Pit4_15Captions.size()> Pit4_15ScreenCaptions =
    RewordedCaptions(RewordedCaptions(Pit4_15Captions, Pit4OnScreen),
                     {{1, 0, "NIP"}, {7, 0, "Rodzaj płatnika"}, {8, 0, common::NazwaLubNazwisko}});

// The headings of the parts, alike on every edition's pages and on the screens of editions
// 16 and 17.
inline constexpr THeadingTable<7> Pit4Headings = {{
    {"A.", "MIEJSCE SKŁADANIA DEKLARACJI"},
    {"B.", "DANE PŁATNIKA"},
    {"B.2.", "ADRES SIEDZIBY * / ADRES ZAMIESZKANIA **"},
    {"C.", "OBLICZENIE POBRANEGO PODATKU"},
    {"D.", "WYJAŚNIENIE DOTYCZĄCE WPŁATY"},
    {"E.", "OŚWIADCZENIE PŁATNIKA"},
    {"F.", "ADNOTACJE URZĘDU SKARBOWEGO"},
}};
// Edition 15's screen words some of them in small letters.
inline constexpr auto Pit4_15Headings =
    ScreenWorded(Pit4Headings, {{"A.", "Miejsce składania deklaracji"},
                                {"B.", "Dane płatnika"},
                                {"B.2.", "Adres siedziby / Adres zamieszkania"},
                                {"D.", "Wyjaśnienie dotyczące wpłaty"},
                                {"E.", "Oświadczenie płatnika"}});

// The words of the pages beside their positions, alike on every edition: the head, the legal
// basis, the notes on the kinds of payer, the heads of part C's columns (the screens break the
// count's in two), the mark of part C going on over page 2 and the statement of part E.
inline constexpr TTextTable<13> Pit4Texts = {{
    {"symbol", "PIT-4"},
    {"title", "DEKLARACJA O POBRANYCH ZALICZKACH NA PODATEK DOCHODOWY"},
    {"subtitle", "od dochodów (przychodów) wypłaconych w miesiącu"},
    {"period", "Deklaracja za miesiąc i rok"},
    {"basis", "Podstawa prawna: Art. 38 ust. 1 ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób "
              "fizycznych.\n"
              "Składający: Płatnicy podatku dochodowego od osób fizycznych.\n"
              "Termin składania: Do dnia 20 miesiąca następującego po miesiącu, w którym pobrano zaliczki.\n"
              "Miejsce składania: Urząd skarbowy według siedziby albo miejsca zamieszkania płatnika."},
    {"B.legal", "* - dotyczy płatnika niebędącego osobą fizyczną"},
    {"B.natural", "** - dotyczy płatnika będącego osobą fizyczną"},
    {"C.sources", "Źródła dochodów"},
    {"C.count", "Liczba podatników", "Liczba\r\npodatników"},
    {"C.payments", "Suma wypłat"},
    {"C.advances", "Należne zaliczki"},
    {"continued", pitcaption::Dalej},
    {"statement", pitcaption::Oswiadczenie},
}};

// Edition 15's screen names its tabs.
inline constexpr auto Pit4_15Texts =
    JoinedTexts(Pit4Texts, TTextTable<4>{{{"tab.identification", common::DaneIdentyfikacyjne},
                                          {"tab.tax", "Obliczenie pobranego podatku"},
                                          {"tab.tax.continued", "Obliczenie podatku cd."},
                                          {"tab.statement", "Oświadczenie płatnika"}}});

// The amounts in whole zloty: the counts of taxpayers of part C (the first of each row's three
// positions); every other amount with its grosze. Edition 16 prints them alike. The
// overprint writes every amount of this edition with its grosze, the counts too.
inline constexpr TPoleRun Pit4Counts[] = {{19, 40, 3}};
inline constexpr TAmountFormats Pit4_15Formats{Pit4Counts};

// Edition 15's sheet: its pages label the period and draw no notes under part F.
inline constexpr Pit4Sheet Pit4_15Sheet{
    .Form = {Pit4Wsp, Pit4_15Captions, Pit4_15ScreenCaptions, Pit4_15Headings, Pit4_15Texts},
    .Formats = Pit4_15Formats,
    .Overprinted = &WithGrosze,
    .Version = "15",
    .PeriodLabel = true,
    .Notes = false,
    .Footer2Top = 273.6,
    .NameLines = false};
