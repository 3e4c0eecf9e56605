#pragma once

// The captions of the PIT-4 form, edition 17: edition 16's with the payer's NIP and the
// document number worded as this edition words them.

#include "FPit4_16Captions.h"

inline constexpr TCaptionTable<Pit4_16Captions.size()> Pit4_17Captions =
    RewordedCaptions(Pit4_16Captions, {{1, 0, pitcaption::NipPlatnika}, {2, 0, common::NrDokumentu}});

inline constexpr TCaptionTable<Pit4_17Captions.size()> Pit4_17ScreenCaptions =
    RewordedCaptions(Pit4_17Captions, Pit4OnScreen);
