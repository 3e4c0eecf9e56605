#pragma once

// The captions of the PIT-4 form, edition 15, as its entry screen and its report pages both
// show them: the office, the payer's address, the rows of the sources of part C from the
// second on (each at the row's first position, the number of taxpayers), the rows of the
// settlement and the explanation and names of parts D and E.

#include "PitCaptions.h"

// With the address at positions 9 to 18.
inline constexpr auto Pit4_15Captions = JoinedCaptions(
    TCaptionTable<20>{{
        {6, 0, common::Urzad},
        {7, 2, common::OsobaFizyczna},
        {22, 0,
         "2. Należności z tytułu pracy w rolniczych spółdzielniach produkcyjnych (dniówki obrachunkowe, "
         "udziały)"},
        {25, 0, "3. Emerytury - renty krajowe oraz inne świadczenia o podobnym charakterze"},
        {28, 0, "4. Emerytury - renty zagraniczne"},
        {31, 0, "5. Świadczenia z ubezpieczenia społecznego wypłacane przez organ rentowy"},
        {34, 0, "6. Należności za pracę osób tymczasowo aresztowanych lub skazanych"},
        {37, 0, "7. Świadczenia z Funduszu Pracy i Funduszu Gwarantowanych Świadczeń Pracowniczych"},
        {40, 0, "8. Inne przychody"},
        {44, 0,
         "Zaliczki, których pobór został ograniczony na podstawie przepisów ustawy - Ordynacja podatkowa"},
        {45, 0, "Kwota należna w związku z ograniczeniem poboru zaliczek w poprzednich miesiącach"},
        {46, 0, "Podatek dodatkowo pobrany z rozliczenia za ubiegły rok"},
        {47, 0, "Nadpłata zaliczona z rozliczenia za ubiegły rok"},
        {48, 0, "Nadpłata zwrócona w gotówce z rozliczenia za ubiegły rok"},
        {49, 0, "Podatek pobrany przekazany na rachunek funduszu rehabilitacji osób niepełnosprawnych"},
        {50, 0, "Zaliczki pobrane od należności z tytułu działalności wymienionej w art. 13 i 18 ustawy"},
        {52, 0, "Wynagrodzenie płatnika z tytułu terminowego wpłacania podatku, od kwoty z poz. 51"},
        {54, 0, "Wyjaśnienie różnicy między kwotą pobranego podatku a kwotą wpłaconego podatku"},
        {55, 0, common::Imie},
        {56, 0, common::Nazwisko},
    }},
    AddressCaptions(9));
static_assert(CaptionsOrdered(Pit4_15Captions));
