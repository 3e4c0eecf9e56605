#pragma once

// The captions of the PIT-5L form, edition 3, as its entry screen and its report pages both
// show them: the header and the address, the rows of the advance and its limitation, the
// four businesses of part H, the attachments and the frames of the signature and the office.

#include "PitCaptions.h"

// With the address at positions 9 to 18.
inline constexpr auto Pit5L_3Captions = JoinedCaptions(
    TCaptionTable<34>{{
        {1, 0, common::Nip},
        {2, 0, common::NrDokumentu},
        {3, 0, common::Status},
        {4, 0, pitcaption::MiesiacRok},
        {6, 0, common::Nazwisko},
        {7, 0, common::PierwszeImie},
        {23, 0, pitcaption::StratyLatUbieglych},
        {30, 0, pitcaption::PodatekPoOdliczeniach},
        {31, 0, common::ZaliczkiPoprzednie},
        {32, 0, pitcaption::ZaliczkaZlotego},
        {33, 0, pitcaption::ZaliczkiOdPoczatku},
        {34, 0, pitcaption::NumeryDecyzji},
        {35, 0, pitcaption::DatyDecyzji},
        {36, 0, pitcaption::KwotaZDecyzji},
        {37, 0, pitcaption::ZrealizowanaWczesniej},
        {38, 0, pitcaption::DoZrealizowania},
        {39, 0, pitcaption::ZaliczkaPoOgraniczeniu},
        {40, 0, pitcaption::Remanentowy},
        {41, 0, pitcaption::KwotaDoZaplaty},
        {43, 0, common::Nip},
        {44, 0, pitcaption::Regon},
        {52, 0, common::Nip},
        {53, 0, pitcaption::Regon},
        {61, 0, common::Nip},
        {62, 0, pitcaption::Regon},
        {70, 0, common::Nip},
        {71, 0, pitcaption::Regon},
        {79, 0, pitcaption::Pit5A},
        {80, 0, pitcaption::Pit5X},
        {81, 0, pitcaption::Remanent},
        {82, 0, "Podpis podatnika"},
        {83, 0, common::UwagiUrzedu},
        {84, 0, common::IdentyfikatorPrzyjmujacego},
        {85, 0, common::PodpisPrzyjmujacego},
    }},
    ShiftedCaptions(pitcaption::Business, 45), ShiftedCaptions(pitcaption::Business, 54),
    ShiftedCaptions(pitcaption::Business, 63), ShiftedCaptions(pitcaption::Business, 72), AddressCaptions(9));
static_assert(CaptionsOrdered(Pit5L_3Captions));
