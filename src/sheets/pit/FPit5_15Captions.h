#pragma once

// The captions of the PIT-5 form, edition 15, as its entry screen and its report pages both
// show them: the header and the address, the rows of the tax and the advance, the four
// businesses of part K, the two of part L (with the boxes of their rules), the two rentals of
// part M and the attachments. The dates of part L and the rows the screen words otherwise
// keep their own words.

#include "PitCaptions.h"

namespace pit5_15 {

// A business of part L from its kind (position 0 here): its NIP and REGON, name, place and
// permit, the boxes of its rules, its figures, the income exempt and the amount raising the
// base. The dates of the permit and of the start keep the screen's own words.
inline constexpr auto ZoneRow = JoinedCaptions(TCaptionTable<12>{{
                                                   {0, 0, pitcaption::RodzajDzialalnosci},
                                                   {1, 0, common::Nip},
                                                   {2, 0, pitcaption::Regon},
                                                   {3, 0, common::NazwaPelna},
                                                   {4, 0, pitcaption::MiejsceDzialalnosci},
                                                   {5, 0, pitcaption::NumerZezwolenia},
                                                   {8, 0, pitcaption::Zasady},
                                                   {8, 1, pitcaption::NieKorzysta},
                                                   {8, 2, pitcaption::Preferencje},
                                                   {8, 3, pitcaption::Zwolnienie},
                                                   {14, 0, pitcaption::DochodZwolniony},
                                                   {15, 0, pitcaption::Zwiekszajaca},
                                               }},
                                               ShiftedCaptions(pitcaption::Figures, 9));

} // namespace pit5_15

inline constexpr auto Pit5_15Captions = JoinedCaptions(
    pitcaption::Head, pitcaption::Taxpayer,
    TCaptionTable<16>{{
        {32, 0, pitcaption::StratyLatUbieglych},
        {36, 0, pitcaption::PodajRodzaj},
        {38, 0, pitcaption::PodajRodzaj},
        {44, 0, pitcaption::PodstawaZlote},
        {47, 0, "Ulgi inwestycyjne przyznane przed 1992 r."},
        {49, 0, pitcaption::PodajRodzaj},
        {51, 0, pitcaption::PodatekPoOdliczeniach},
        {53, 0, pitcaption::ZaliczkaZlote},
        {55, 0, pitcaption::NumeryDecyzji},
        {56, 0, pitcaption::DatyDecyzji},
        {60, 0, pitcaption::ZaliczkaPoOgraniczeniu},
        {62, 0, pitcaption::KwotaDoZaplaty},
        {146, 0, pitcaption::Pit5A},
        {147, 0, pitcaption::Pit5X},
        {148, 0, common::SseM},
        {149, 0, pitcaption::Remanent},
    }},
    ShiftedCaptions(pitcaption::NumberedBusiness, 64), ShiftedCaptions(pitcaption::NumberedBusiness, 73),
    ShiftedCaptions(pitcaption::NumberedBusiness, 82), ShiftedCaptions(pitcaption::NumberedBusiness, 91),
    ShiftedCaptions(pit5_15::ZoneRow, 100), ShiftedCaptions(pit5_15::ZoneRow, 116),
    ShiftedCaptions(pitcaption::Rental, 132), ShiftedCaptions(pitcaption::Rental, 139));
static_assert(CaptionsOrdered(Pit5_15Captions));
