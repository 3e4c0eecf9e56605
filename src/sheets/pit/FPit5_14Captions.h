#pragma once

// The captions of the PIT-5 form, edition 14: edition 15's, the document number and the
// month's advance (rounded to tens of grosze) worded as this edition words them.

#include "FPit5_15Captions.h"

inline constexpr TCaptionTable<Pit5_15Captions.size()> Pit5_14Captions =
    RewordedCaptions(Pit5_15Captions, {{2, 0, common::NumerDokumentu}, {53, 0, pitcaption::ZaliczkaGrosze}});
