#pragma once

// The captions of the PIT-5L form, edition 3, as its entry screen and its report pages both
// show them: the header and the address, the rows of the advance and its limitation, the
// four businesses of part H, the attachments and the frames of the signature and the office.

#include "PitCaptions.h"

inline constexpr auto Pit5L_3Captions = JoinedCaptions(
    pitcaption::Head, pitcaption::Taxpayer, pitcaption::Pit5LRows,
    TCaptionTable<3>{{
        {27, 0, "Podstawa obliczenia podatku (po zaokrągleniu do pełnego złotego)"},
        {32, 0, pitcaption::ZaliczkaZlotego},
        {82, 0, "Podpis podatnika"},
    }},
    ShiftedCaptions(pitcaption::NumberedBusiness, 43), ShiftedCaptions(pitcaption::NumberedBusiness, 52),
    ShiftedCaptions(pitcaption::NumberedBusiness, 61), ShiftedCaptions(pitcaption::NumberedBusiness, 70),
    OfficeCaptions(83));
static_assert(CaptionsOrdered(Pit5L_3Captions));

// The screen's wordings, shared by the screen of edition 2.
inline constexpr TSheetCaption Pit5LOnScreen[] = {
    {5, 0, "Urząd skarbowy, do którego adresowane jest zeznanie"},
    {8, 0, "Data urodzenia"},
    {24, 0, "Składki na ubezpieczenie społeczne odliczone od dochodu"},
    {25, 0, "Dochód po odliczeniu strat i składek (poz.21 - poz.23 - poz.24)"},
    {26, 0, "Kwoty zwiększające podstawę obliczenia podatku / zmniejszające stratę"},
    {27, 0, "Podstawa obliczenia podatku (po zaokrągleniu do pełnego złotego)"},
    {28, 0, "Podatek od podstawy z poz.27 według stawki 19%"},
    {29, 0, "Składka na ubezpieczenie zdrowotne odliczona od początku roku"},
    {42, 0, "Kwota odsetek od wydatków na nabycie środków trwałych"},
};
inline constexpr TCaptionTable<Pit5L_3Captions.size()> Pit5L_3ScreenCaptions =
    RewordedCaptions(Pit5L_3Captions, Pit5LOnScreen);
