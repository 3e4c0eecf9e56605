#pragma once

// The captions of the VAT-7 form, edition 8. The rows of part C and the amounts of part F
// are captioned at their first position by the row's words, with the row's own number.

#include "sheets/vat/Vat7HeadCaptions.h"

inline constexpr auto Vat7Captions = Vat7EditionCaptions(JoinedCaptions(
    TCaptionTable<16>{{
        {20, 0, "1. Dostawa towarów i świadczenie usług na terytorium kraju, zwolnione od podatku"},
        {21, 0, "2. Dostawa towarów i świadczenie usług na terytorium kraju, opodatkowane stawką 0%"},
        {22, 0, "3. Dostawa towarów i świadczenie usług na terytorium kraju, opodatkowane stawką 3%"},
        {24, 0, "4. Dostawa towarów i świadczenie usług na terytorium kraju, opodatkowane stawką 7%"},
        {26, 0, "5. Dostawa towarów i świadczenie usług na terytorium kraju, opodatkowane stawką 22%"},
        {28, 0, "6. Wewnątrzwspólnotowa dostawa towarów"},
        {29, 0, "7. Eksport towarów"},
        {30, 0, "8. Wewnątrzwspólnotowe nabycie towarów"},
        {32, 0, "9. Import usług"},
        {34, 0, "10. Dostawa towarów, dla której podatnikiem jest nabywca"},
        {36, 0, "11. Podatek należny od towarów objętych spisem z natury"},
        {37, 0, "12. Podatek od wewnątrzwspólnotowego nabycia nowych środków transportu"},
        {54, 0, "w tym w terminie 180 dni"},
        {56, 0, "Podatnik wykonywał w okresie rozliczeniowym czynności określone w:"},
        {57, 0, "Kwota podatku naliczonego nie podlegająca odliczeniu przy nabyciu paliw silnikowych"},
        {58, 0, "Kwota podatku zapłaconego przy nabyciu pojazdów samochodowych"},
    }},
    ShiftedCaptions(Vat7Closing, 59)));
static_assert(CaptionsOrdered(Vat7Captions));
