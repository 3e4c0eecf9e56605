#pragma once

// The captions of the PIT-4 form, edition 16: its pages print edition 15's words, and so does
// its screen where it does not word a position in its own way.

#include "FPit4_15Captions.h"

inline constexpr TCaptionTable<Pit4_15Captions.size()> Pit4_16Captions = Pit4_15Captions;

inline constexpr TCaptionTable<Pit4_16Captions.size()> Pit4_16ScreenCaptions =
    RewordedCaptions(Pit4_16Captions, Pit4OnScreen);

inline constexpr TAmountFormats Pit4_16Formats = Pit4_15Formats;
