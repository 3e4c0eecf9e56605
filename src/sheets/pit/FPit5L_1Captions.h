#pragma once

// The captions of the PIT-5L form, edition 1, as its entry screen and its report pages both
// show them. The screen names the NIP and REGON of the businesses in short and words several
// rows of the tax in its own way; those keep their own words.

#include "PitCaptions.h"

inline constexpr auto Pit5L_1Captions =
    JoinedCaptions(pitcaption::Taxpayer, pitcaption::Pit5LRows,
                   TCaptionTable<2>{{
                       {27, 0, pitcaption::PodstawaZlote},
                       {32, 0, pitcaption::ZaliczkaGrosze},
                   }},
                   ShiftedCaptions(pitcaption::Business, 45), ShiftedCaptions(pitcaption::Business, 54),
                   ShiftedCaptions(pitcaption::Business, 63), ShiftedCaptions(pitcaption::Business, 72));
static_assert(CaptionsOrdered(Pit5L_1Captions));
