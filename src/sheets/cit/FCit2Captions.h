#pragma once

// The captions of the CIT-2 form, edition 16, as the entry screen and the report page both
// show them. Positions 19 to 23 are captioned by their column's head, 25 (with 26) by the
// words of its row; boxes 1 and 2 are those of position 7.

#include "sheets/SheetCaptions.h"

inline constexpr auto Cit2Captions =
    JoinedCaptions(TCaptionTable<43>{{
                       {1, 0, common::NipPodatnika},
                       {3, 0, common::Status},
                       {6, 0, common::Urzad},
                       {7, 1, "1. złożenie po raz pierwszy deklaracji za dany okres"},
                       {7, 2, "2. korekta deklaracji za dany okres"},
                       {8, 0, "Pełna nazwa"},
                       {19, 0, "Przychody"},
                       {20, 0, "Przychody uzyskane poza terytorium RP"},
                       {21, 0, "Koszty uzyskania przychodów"},
                       {22, 0, common::Dochod},
                       {23, 0, common::Strata},
                       {25, 0, "Dochód / strata po uwzględnieniu kwoty z poz. 24"},
                       {27, 0, "Dochody (przychody) wolne od podatku"},
                       {28, 0, "Odliczenia od dochodu na podstawie art. 18 ustawy"},
                       {29, 0, "Odliczenia od dochodu z tytułu wydatków inwestycyjnych"},
                       {30, 0, "Razem (suma kwot z poz. 27 do 29)"},
                       {31, 0, "Kwoty zwiększające podstawę opodatkowania na podstawie art. 11 ustawy"},
                       {32, 0, "Inne kwoty zwiększające podstawę opodatkowania / zmniejszające stratę"},
                       {33, 0, "Razem (suma kwot z poz. 31 i 32)"},
                       {34, 0, "Podstawa opodatkowania (po zaokrągleniu do pełnych złotych)"},
                       {35, 0, common::Strata},
                       {36, 0, "Stawka podatku"},
                       {37, 0, "Podatek należny od podstawy opodatkowania z poz. 34"},
                       {38, 0, "Odliczenia od podatku"},
                       {39, 0, "Podatek należny po odliczeniach (różnica kwot z poz. 37 i 38)"},
                       {40, 0, common::ZaliczkiPoprzednie},
                       {41, 0, "Należna zaliczka za okres, za który składana jest deklaracja"},
                       {42, 0, "Suma należnych zaliczek od początku roku (suma kwot z poz. 40 i 41)"},
                       {43, 0, "Kwota ograniczenia zaliczek na podstawie decyzji organu podatkowego"},
                       {44, 0, "Zaliczka do wpłaty (różnica kwot z poz. 41 i 43)"},
                       {45, 0, "Dochód przeznaczony na cele inne niż określone w art. 17 ustawy"},
                       {46, 0, "Podatek od dochodu z poz. 45"},
                       {47, 0, "Podatek na podstawie art. 37 i 39 ustawy"},
                       {48, 0, "Odsetki za zwłokę"},
                       {49, 0, "CIT-ST"},
                       {50, 0, "CIT-S"},
                       {51, 0, common::SseM},
                       {52, 0, "CIT-2/O"},
                       {53, 0, "Imię i nazwisko osoby odpowiedzialnej za prowadzenie ksiąg"},
                       {54, 0, "Imię i nazwisko osoby odpowiedzialnej za obliczenie podatku"},
                       {56, 0, common::DataWypelnienia},
                       {58, 0, common::UwagiUrzedu},
                       {59, 0, common::IdentyfikatorPrzyjmujacego},
                   }},
                   AddressCaptions(9));
static_assert(CaptionsOrdered(Cit2Captions));
