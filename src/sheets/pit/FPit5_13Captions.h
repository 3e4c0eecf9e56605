#pragma once

// The captions of the PIT-5 form, edition 13, as its entry screen and its report pages both
// show them. The screen names the NIP and REGON of the businesses, the rules of part L and
// the amount raising the base in short, and words most rows of the tax in its own way; those
// keep their own words.

#include "PitCaptions.h"

inline constexpr auto Pit5_13Captions = JoinedCaptions(
    pitcaption::Taxpayer,
    TCaptionTable<17>{{
        {32, 0, pitcaption::StratyLatUbieglych},
        {37, 0, pitcaption::PodajRodzaj},
        {39, 0, pitcaption::PodajRodzaj},
        {42, 0, "Premia inwestycyjna"},
        {46, 0, pitcaption::PodstawaZlote},
        {51, 0, pitcaption::PodajRodzaj},
        {53, 0, pitcaption::PodatekPoOdliczeniach},
        {55, 0, pitcaption::ZaliczkaGrosze},
        {57, 0, pitcaption::NumeryDecyzji},
        {58, 0, pitcaption::DatyDecyzji},
        {62, 0, pitcaption::ZaliczkaPoOgraniczeniu},
        {64, 0, pitcaption::KwotaDoZaplaty},
        {84, 0, pitcaption::RodzajDzialalnosci},
        {100, 0, pitcaption::RodzajDzialalnosci},
        {130, 0, pitcaption::Pit5A},
        {131, 0, pitcaption::Pit5X},
        {132, 0, pitcaption::Remanent},
    }},
    ShiftedCaptions(pitcaption::Business, 68), ShiftedCaptions(pitcaption::Business, 77),
    ShiftedCaptions(pitcaption::ZoneBusiness, 87), ShiftedCaptions(pitcaption::ZoneBusiness, 103),
    ShiftedCaptions(pitcaption::Rental, 116), ShiftedCaptions(pitcaption::Rental, 123));
static_assert(CaptionsOrdered(Pit5_13Captions));
