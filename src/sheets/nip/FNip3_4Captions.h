#pragma once

// The captions of the NIP-3 form, edition 4, that its entry screen and its report pages
// print alike: the person's positions it shares with NIP-1.

#include "sheets/nip/Nip4Captions.h"

inline constexpr auto Nip3_4Captions = nip4::PersonCaptions();
static_assert(CaptionsOrdered(Nip3_4Captions));
