#pragma once

// The captions of the PIT-8A form as its entry screen and its report pages both show them:
// the office, the second kind of payer, the payer's name and the names of the person signing.

#include "PitCaptions.h"

inline constexpr TCaptionTable<5> Pit8ACaptions = {{
    {6, 0, common::Urzad},
    {7, 2, common::OsobaFizyczna},
    {8, 0, common::NazwaLubNazwisko},
    {54, 0, common::Imie},
    {55, 0, common::Nazwisko},
}};
static_assert(CaptionsOrdered(Pit8ACaptions));
