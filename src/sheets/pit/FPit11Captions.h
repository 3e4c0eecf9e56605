#pragma once

// The captions of the PIT-11/8B form as its entry screen and its report pages both show them:
// the second kind of payer, the payer's name, the taxpayer's name and date of birth, the
// rows of the contributions and the names of the person signing.

#include "PitCaptions.h"

inline constexpr TCaptionTable<9> Pit11Captions = {{
    {7, 2, common::OsobaFizyczna},
    {8, 0, common::NazwaLubNazwisko},
    {20, 0, common::Nazwisko},
    {21, 0, common::PierwszeImie},
    {22, 0, pitcaption::DataUrodzenia},
    {75, 0, "Składki na ubezpieczenia społeczne, o których mowa w art.26 ust.1 pkt 2 lit.b ustawy"},
    {76, 0, "Składki na ubezpieczenie zdrowotne, o których mowa w art.27b ust.1 pkt 2 ustawy"},
    {80, 0, common::Imie},
    {81, 0, common::Nazwisko},
}};
static_assert(CaptionsOrdered(Pit11Captions));
