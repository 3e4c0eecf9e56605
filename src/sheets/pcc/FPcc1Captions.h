#pragma once

// The captions of the PCC-1 form, edition 3, as the entry screen and the report page both
// show them. Boxes are those of positions 7, 21, 22, 36 to 39, 41 and 64; the kind of a row
// of part F.1 captions the row's base (42, 45, ...), the form numbering the row itself.

#include "sheets/SheetCaptions.h"
#include "sheets/pcc/PccCaptions.h"

inline constexpr auto Pcc1Captions =
    JoinedCaptions(TCaptionTable<48>{{
                       {6, 0, common::Urzad},
                       {7, 1, common::NieOsobaFizyczna},
                       {7, 2, common::OsobaFizyczna},
                       {8, 0, common::Nazwa},
                       {9, 0, common::NazwaSkroconaLubRodzice},
                       {21, 1, "1. zbywca"},
                       {21, 2, "2. nabywca"},
                       {21, 3, "3. spółka"},
                       {21, 4, "4. inna strona"},
                       {22, 1, common::NieOsobaFizyczna},
                       {22, 2, common::OsobaFizyczna},
                       {23, 0, common::Nazwa},
                       {24, 0, common::NazwaSkroconaLubRodzice},
                       {36, 1, "1. zbywca"},
                       {36, 2, "2. nabywca"},
                       {36, 3, "3. inna strona"},
                       {37, 1, "1. umowa"},
                       {37, 2, "2. zmiana umowy"},
                       {37, 3, "3. orzeczenie sądu lub ugoda"},
                       {38, 1, "1. terytorium RP"},
                       {38, 2, "2. poza terytorium RP"},
                       {39, 1, "1. terytorium RP"},
                       {39, 2, "2. poza terytorium RP"},
                       {40, 0, "Określenie przedmiotu opodatkowania i treść czynności cywilnoprawnej"},
                       {41, 1, common::Tak1},
                       {41, 2, common::Nie2},
                       {42, 0, "Umowa sprzedaży"},
                       {45, 0, "Umowa zamiany"},
                       {48, 0, "Umowa pożyczki lub depozytu nieprawidłowego"},
                       {54, 0, "Umowa renty"},
                       {57, 0, "Ustanowienie odpłatnego użytkowania, w tym nieprawidłowego"},
                       {60, 0, "Inna (wymienić jaka):"},
                       {64, 1, "1. zawarcia umowy spółki"},
                       {64, 2, "2. zwiększenia majątku spółki"},
                       {64, 3, "3. dopłat"},
                       {64, 4, "4. pożyczki udzielonej spółce przez wspólnika"},
                       {64, 5, "5. oddania spółce rzeczy lub praw majątkowych do nieodpłatnego używania"},
                       {64, 6, "6. przekształcenia spółek"},
                       {66, 0, "Kwota kapitału zakładowego zwolniona z podatku"},
                       {67, 0, "Opłaty i koszty związane z zawarciem umowy spółki lub jej zmianą"},
                       {68, 0, "Wartość niematerialnych i prawnych przeznaczonych na pokrycie kapitału"},
                       {70, 0, "Inne odliczenia"},
                       {71, 0, "Razem odliczenia (suma kwot z poz. 67 do 70)"},
                       {72, 0, "Podstawa obliczenia podatku (poz. 65 - poz. 66 - poz. 71)"},
                       {73, 0, "Kwota należnego podatku (po zaokrągleniu do 10 groszy)"},
                       {74, 0, "Kwota podatku do zapłaty (poz. 63 lub poz. 73)"},
                       {85, 0, common::Imie},
                       {86, 0, common::Nazwisko},
                   }},
                   AddressCaptions(11), AddressCaptions(26), pcccaption::DomesticAddressCaptions(75),
                   ShiftedCaptions(pcccaption::Statement, 89), ShiftedCaptions(pcccaption::Statement, 93),
                   ShiftedCaptions(pcccaption::Statement, 97), ShiftedCaptions(pcccaption::Statement, 101),
                   ShiftedCaptions(pcccaption::Statement, 105));
static_assert(CaptionsOrdered(Pcc1Captions));
