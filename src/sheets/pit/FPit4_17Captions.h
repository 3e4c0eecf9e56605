#pragma once

// The captions of the PIT-4 form, edition 17: edition 16's with the document number worded
// as this edition words it, and the payer's NIP.

#include "FPit4_16Captions.h"

inline constexpr auto Pit4_17Captions = JoinedCaptions(
    RewordedCaptions(Pit4_16Captions, {{2, 0, common::NrDokumentu}}), {{1, 0, pitcaption::NipPlatnika}});
static_assert(CaptionsOrdered(Pit4_17Captions));
