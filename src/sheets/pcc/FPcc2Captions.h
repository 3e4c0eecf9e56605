#pragma once

// The captions of the PCC-2 form, edition 1, as the entry screen and the report page both
// show them.

#include "sheets/SheetCaptions.h"
#include "sheets/pcc/PccCaptions.h"

inline constexpr TCaptionTable<31> Pcc2Captions =
    JoinedCaptions(TCaptionTable<10>{{
                       {4, 0, "Od dnia"},
                       {5, 0, "Do dnia"},
                       {6, 0, common::Urzad},
                       {7, 0, "Rodzaj płatnika"},
                       {7, 1, "1. płatnik niebędący osobą fizyczną"},
                       {7, 2, common::OsobaFizyczna},
                       {8, 0, common::NazwaLubNazwisko},
                       {29, 0, "Kwota pobranego podatku"},
                       {30, 0, "Wynagrodzenie płatnika z tytułu poboru podatku"},
                       {31, 0, "Kwota do zapłaty (poz. 29 - poz. 30)"},
                   }},
                   pcccaption::DomesticAddressCaptions(11), pcccaption::DomesticAddressCaptions(20),
                   ShiftedCaptions(pcccaption::Statement, 32));
static_assert(CaptionsOrdered(Pcc2Captions));
