#pragma once

// The captions of the NIP-1 form, edition 4, that its entry screen and its report pages
// print alike: the person's positions it shares with NIP-3 and the addresses of its own
// sections.

#include "sheets/nip/Nip4Captions.h"

inline constexpr auto Nip1_4Captions = nip4::Joined(nip4::PersonCaptions(), nip4::AddressCaptions(82),
                                                    nip4::AddressCaptions(100), nip4::AddressCaptions(111));
static_assert(CaptionsOrdered(Nip1_4Captions));
