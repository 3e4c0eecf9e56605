#pragma once

// The captions of the PIT-5L form, edition 2: edition 3's, the document number and the
// month's advance (rounded to tens of grosze) worded as this edition words them.

#include "FPit5L_3Captions.h"

inline constexpr TCaptionTable<Pit5L_3Captions.size()> Pit5L_2Captions =
    RewordedCaptions(Pit5L_3Captions, {{2, 0, common::NumerDokumentu}, {32, 0, pitcaption::ZaliczkaGrosze}});
