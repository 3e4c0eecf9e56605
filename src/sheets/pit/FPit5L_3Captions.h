#pragma once

// The captions of the PIT-5L form, edition 3, as its entry screen and its report pages both
// show them: the header and the address, the rows of the advance and its limitation, the
// four businesses of part H, the attachments and the frames of the signature and the office.

#include "PitCaptions.h"

inline constexpr auto Pit5L_3Captions = JoinedCaptions(
    pitcaption::Head, pitcaption::Taxpayer, pitcaption::Pit5LRows,
    TCaptionTable<2>{{
        {32, 0, pitcaption::ZaliczkaZlotego},
        {82, 0, "Podpis podatnika"},
    }},
    ShiftedCaptions(pitcaption::NumberedBusiness, 43), ShiftedCaptions(pitcaption::NumberedBusiness, 52),
    ShiftedCaptions(pitcaption::NumberedBusiness, 61), ShiftedCaptions(pitcaption::NumberedBusiness, 70),
    OfficeCaptions(83));
static_assert(CaptionsOrdered(Pit5L_3Captions));
