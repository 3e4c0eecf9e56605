#pragma once

// The captions of the PIT-13 form as its entry screen and its report pages both show them:
// the office, the taxpayer's name and date of birth, the limitation of the advances by a
// decision and the date of filling in.

#include "PitCaptions.h"

inline constexpr auto Pit13Captions = JoinedCaptions(TCaptionTable<15>{{
                                                         {1, 0, common::Nip},
                                                         {2, 0, common::NrDokumentu},
                                                         {3, 0, common::Status},
                                                         {4, 0, common::Miesiac},
                                                         {5, 0, common::Rok},
                                                         {6, 0, common::Urzad},
                                                         {7, 0, common::Nazwisko},
                                                         {8, 0, common::PierwszeImie},
                                                         {9, 0, pitcaption::DataUrodzenia},
                                                         {37, 0, pitcaption::NumeryDecyzji},
                                                         {38, 0, pitcaption::DatyDecyzji},
                                                         {39, 0, pitcaption::KwotaZDecyzji},
                                                         {40, 0, pitcaption::ZrealizowanaWczesniej},
                                                         {41, 0, pitcaption::DoZrealizowania},
                                                         {43, 0, common::DataWypelnienia},
                                                     }},
                                                     OfficeCaptions(45));
static_assert(CaptionsOrdered(Pit13Captions));

inline constexpr THeadingTable<1> Pit13Headings = {{
    {"H.", "ADNOTACJE URZĘDU SKARBOWEGO"},
}};
