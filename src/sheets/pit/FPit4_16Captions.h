#pragma once

// The captions of the PIT-4 form, edition 16: its pages print edition 15's words; its screen
// names the payer's NIP in full.

#include "FPit4_15Captions.h"

inline constexpr TCaptionTable<Pit4_15Captions.size()> Pit4_16Captions = Pit4_15Captions;

inline constexpr TCaptionTable<Pit4_16Captions.size()> Pit4_16ScreenCaptions =
    RewordedCaptions(RewordedCaptions(Pit4_16Captions, Pit4OnScreen), {{1, 0, pitcaption::NipPlatnika}});
