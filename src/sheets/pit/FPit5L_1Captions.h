#pragma once

// The captions of the PIT-5L form, edition 1, as its entry screen and its report pages both
// show them. The screen names the NIP and REGON of the businesses in short and words several
// rows of the tax in its own way; those keep their own words.

#include "PitCaptions.h"

// With the address at positions 9 to 18.
inline constexpr auto Pit5L_1Captions = JoinedCaptions(
    TCaptionTable<19>{{
        {6, 0, common::Nazwisko},
        {7, 0, common::PierwszeImie},
        {23, 0, pitcaption::StratyLatUbieglych},
        {27, 0, pitcaption::PodstawaZlote},
        {30, 0, pitcaption::PodatekPoOdliczeniach},
        {31, 0, common::ZaliczkiPoprzednie},
        {32, 0, pitcaption::ZaliczkaGrosze},
        {33, 0, pitcaption::ZaliczkiOdPoczatku},
        {34, 0, pitcaption::NumeryDecyzji},
        {35, 0, pitcaption::DatyDecyzji},
        {36, 0, pitcaption::KwotaZDecyzji},
        {37, 0, pitcaption::ZrealizowanaWczesniej},
        {38, 0, pitcaption::DoZrealizowania},
        {39, 0, pitcaption::ZaliczkaPoOgraniczeniu},
        {40, 0, pitcaption::Remanentowy},
        {41, 0, pitcaption::KwotaDoZaplaty},
        {79, 0, pitcaption::Pit5A},
        {80, 0, pitcaption::Pit5X},
        {81, 0, pitcaption::Remanent},
    }},
    ShiftedCaptions(pitcaption::Business, 45), ShiftedCaptions(pitcaption::Business, 54),
    ShiftedCaptions(pitcaption::Business, 63), ShiftedCaptions(pitcaption::Business, 72), AddressCaptions(9));
static_assert(CaptionsOrdered(Pit5L_1Captions));
