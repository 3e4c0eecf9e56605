#pragma once

// The captions of the NIP-C form, edition 4, that its entry screen and its report pages
// print alike: the filer's lines and, for each of the eight places, the reason with its
// boxes and the address.

#include "sheets/nip/Nip4Captions.h"
#include "sheets/nip/NipCaptions.h"

namespace nipc_4 {

// The place whose reason is position r, its address from r + 1.
constexpr TCaptionTable<13> PlaceCaptions(int r) {
    return JoinedCaptions(ShiftedCaptions(nipcaption::AddressReason, r), AddressCaptions(r + 1));
}

} // namespace nipc_4

inline constexpr auto NipC_4Captions =
    JoinedCaptions(nip4::FilerCaptions(), nipc_4::PlaceCaptions(4), nipc_4::PlaceCaptions(16),
                   nipc_4::PlaceCaptions(28), nipc_4::PlaceCaptions(40), nipc_4::PlaceCaptions(52),
                   nipc_4::PlaceCaptions(64), nipc_4::PlaceCaptions(76), nipc_4::PlaceCaptions(88));
static_assert(CaptionsOrdered(NipC_4Captions));
