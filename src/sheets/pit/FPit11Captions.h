#pragma once

// The captions of the PIT-11/8B form as its entry screen and its report pages both show them:
// the payer, the taxpayer, the rows of the income by source, the contributions, the exempt
// income and its attachment, the person signing and the office's part.

#include "FPit11Wsp.h"
#include "Pit8ASheet.h"
#include "PitCaptions.h"

inline constexpr auto Pit11Captions = JoinedCaptions(
    pitcaption::Payer,
    TCaptionTable<9>{{
        // clang-format off
        {2, 0, common::NrDokumentu}, {3, 0, common::Status}, {4, 0, "Od (dzień - miesiąc - rok)"},
        {5, 0, "Do (dzień - miesiąc - rok)"}, {6, 0, common::UrzadInformacji}, {19, 0, common::Nip},
        {20, 0, common::Nazwisko}, {21, 0, common::PierwszeImie}, {22, 0, pitcaption::DataUrodzenia},
        // clang-format on
    }},
    AddressCaptions(23),
    TCaptionTable<5>{{
        {33, 0, "Koszty uzyskania przychodu (zaznaczyć właściwy kwadrat)"},
        {33, 1, "1. od jednego zakładu pracy"},
        {33, 2, "2. od więcej niż jednego zakładu pracy"},
        {33, 3,
         "3. od jednego zakładu pracy, podwyższone w związku z zamieszkiwaniem podatnika poza miejscowością, "
         "w której znajduje się zakład pracy"},
        {33, 4,
         "4. od więcej niż jednego zakładu pracy, podwyższone w związku z zamieszkiwaniem podatnika poza "
         "miejscowością, w której znajduje się zakład pracy"},
    }},
    // The rows of part E, each captioned at its revenue.
    TCaptionTable<12>{{
        {34, 0,
         "1. Wynagrodzenia i inne przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej, "
         "spółdzielczego stosunku pracy oraz zasiłki pieniężne z ubezpieczenia społecznego wypłacone przez "
         "zakład pracy"},
        {38, 0,
         "w tym przychody, od których koszty uzyskania odliczono na podstawie art.22 ust.9 pkt 3 ustawy"},
        {40, 0,
         "2. Należności z tytułu udziału w dochodzie rolniczych spółdzielni produkcyjnych oraz zasiłki "
         "pieniężne z ubezpieczenia społecznego"},
        {43, 0, "3. Emerytury - renty zagraniczne"},
        {46, 0, "4. Należności za pracę przypadające tymczasowo aresztowanym lub skazanym"},
        {49, 0,
         "5. Świadczenia wypłacone z Funduszu Pracy oraz z Funduszu Gwarantowanych Świadczeń Pracowniczych"},
        {52, 0,
         "6. Działalność wykonywana osobiście, o której mowa w art.13 pkt 2, 4, 6 (z wyjątkiem wymienionej "
         "w poz.7) i 8 ustawy, w tym umowy zlecenia i o dzieło"},
        {56, 0,
         "7. Czynności związane z pełnieniem obowiązków społecznych lub obywatelskich (art.13 pkt 5 i 6 "
         "ustawy) - kwoty z informacji PIT-R"},
        {60, 0, "8. Udział w organach stanowiących osób prawnych (art.13 pkt 7 ustawy)"},
        {64, 0, "9. Kontrakty menedżerskie, umowy o zarządzanie przedsiębiorstwem (art.13 pkt 9 ustawy)"},
        {68, 0, "10. Prawa autorskie i inne prawa, o których mowa w art.18 ustawy"},
        {72, 0, "11. Inne przychody"},
    }},
    TCaptionTable<10>{{
        {75, 0, "Składki na ubezpieczenia społeczne, o których mowa w art.26 ust.1 pkt 2 lit.b ustawy"},
        {76, 0, "Składki na ubezpieczenie zdrowotne, o których mowa w art.27b ust.1 pkt 2 ustawy"},
        {77, 0,
         "Przychody z zagranicy zwolnione od podatku na podstawie art.21 ust.1 pkt 74 ustawy, w tym renty "
         "inwalidów wojennych"},
        {78, 0,
         "Przychody z bezzwrotnej pomocy zagranicznej zwolnione na podstawie art.21 ust.1 pkt 46 ustawy"},
        {79, 0, "Do niniejszej informacji dołączono informację PIT-R (należy zaznaczyć właściwy kwadrat):"},
        {79, 1, common::Tak1},
        {79, 2, common::Nie2},
        {80, 0, common::Imie},
        {81, 0, common::Nazwisko},
        {82, 0, "Podpis płatnika"},
    }},
    OfficeCaptions(83));

// The screen names the taxpayer's NIP in short and breaks the long labels of 33 over three
// lines, the third box's misspelt as the screen has always shown it.
inline constexpr TCaptionTable<Pit11Captions.size()> Pit11ScreenCaptions = RewordedCaptions(
    RewordedCaptions(Pit11Captions, pitcaption::PayerOnScreen),
    {{4, 0, "Od dnia"},
     {5, 0, "Do dnia"},
     {19, 0, "NIP"},
     {33, 3,
      "3. od jednego zakładu pracy, podwyższone w związku\nz zamieszkiwaniem podatnika poza miejscowością,\nw "
      "której znajduje się zakład pracy"},
     {33, 4,
      "4. od więcej niż jednego zakładu pracy, podwyższone\nw związku z zamieszkiwaniem podatnika poza "
      "miejscowością,\nw której znajduje się zakład pracy"}});

inline constexpr THeadingTable<11> Pit11Headings = {{
    {"A.", "MIEJSCE SKŁADANIA INFORMACJI", "Miejsce składania deklaracji"},
    {"B.", "DANE IDENTYFIKACYJNE PŁATNIKA", "Dane płatnika"},
    {"B.2.", "ADRES SIEDZIBY / ADRES ZAMIESZKANIA PŁATNIKA", "Adres siedziby / Adres zamieszkania"},
    {"C.", "DANE IDENTYFIKACYJNE I ADRES ZAMIESZKANIA PODATNIKA", "DANE PODATNIKA"},
    {"C.1.", "DANE IDENTYFIKACYJNE", "dane identyfikacyjne"},
    {"C.2.", "ADRES ZAMIESZKANIA", "adres zamieszkania"},
    {"D.", "INFORMACJA O KOSZTACH UZYSKANIA PRZYCHODU", "Informacja o kosztach uzyskania przychodu"},
    {"E.", "DOCHODY PODATNIKA I POBRANE ZALICZKI"},
    {"F.", "INFORMACJA O PRZYCHODACH ZWOLNIONYCH OD PODATKU ORAZ O ZAŁĄCZNIKU",
     "Informacja o przychodach zwolnionych od podatku oraz o załączniku"},
    {"G.", "OŚWIADCZENIE PŁATNIKA LUB OSOBY ODPOWIEDZIALNEJ ZA OBLICZENIE I POBRANIE PODATKU",
     "Oświadczenie płatnika lub osoby odpowiedzialnej za obliczenie i pobranie podatku"},
    {"H.", "ADNOTACJE URZĘDU SKARBOWEGO"},
}};

// The words of the pages beside their positions: the head, the period's label (the screen's
// group of the period), the legal basis, the heads of part E's columns, each on its lines (the
// screen breaks them alike), the mark of part E going on and the statement of part G.
inline constexpr TTextTable<17> Pit11Texts = {{
    {"symbol", "PIT-11/8B"},
    {"title", "INFORMACJA O DOCHODACH ORAZ O POBRANYCH ZALICZKACH"},
    {"subtitle", "na podatek dochodowy od osób fizycznych"},
    {"period", "za okres:", "Okres"},
    {"basis",
     "Podstawa prawna: Art. 35 ust. 6, art. 39 ust. 1 i art. 42 ust. 2 pkt 1 ustawy z dnia 26 lipca "
     "1991 r. o podatku dochodowym od osób fizycznych (Dz. U. z 2000 r. Nr 14, poz. 176, z późn. zm.).\n"
     "Składający: Płatnicy: zakłady pracy, oddziały, placówki i inne jednostki organizacyjne oraz "
     "osoby fizyczne wypłacające należności.\n"
     "Termin składania: Do końca lutego roku następującego po roku podatkowym."},
    {"E.sources", pitcaption::ZrodlaPrzychodow},
    {"E.revenue", pitcaption::Przychod},
    {"E.costs", "Koszty uzyskania\nprzychodów", "Koszty uzyskania\r\nprzychodów"},
    {"E.income", "Dochód\n(b-c)", "Dochód\r\n(b-c)"},
    {"E.advance", "Zaliczka pobrana\nprzez płatnika", "Zaliczka pobrana\r\nprzez płatnika"},
    {"continued", pitcaption::Dalej},
    {"statement", pitcaption::Oswiadczenie},
    {"tab.payer", "Dane płatnika"},
    {"tab.taxpayer", "Dane podatnika"},
    {"tab.income", "Dochody podatnika"},
    {"tab.income.continued", "Dochody podatnika cd."},
    {"tab.exempt", "Przychody zwolnione i oświadczenie"},
}};

// The boxes of the kind of payer (7) are records 82 and 83, of the costs of earning income
// (33) 84 to 87, of a PIT-R attached (79) 88 and 89.
inline constexpr Pit8ASheet Pit11_12Sheet{
    {Pit11Wsp, Pit11Captions, Pit11ScreenCaptions, Pit11Headings, Pit11Texts}, WithGrosze, 82, 0, 0, "12"};
