#pragma once

// The captions of the NIP-C form, edition 3, that its entry screen and its report pages
// show alike: the kind of the filer and the reason of each place of business. The
// addresses and the signer's names take theirs from the edition-3 family's captions.

#include "sheets/nip/Nip3EdCaptions.h"
#include "sheets/nip/NipCaptions.h"

inline constexpr auto NipCCaptions = JoinedCaptions(
    nipcaption::FilerKind, ShiftedCaptions(nipcaption::AddressReason, 5),
    ShiftedCaptions(nipcaption::AddressReason, 18), ShiftedCaptions(nipcaption::AddressReason, 31),
    ShiftedCaptions(nipcaption::AddressReason, 44), ShiftedCaptions(nipcaption::AddressReason, 57),
    ShiftedCaptions(nipcaption::AddressReason, 70), ShiftedCaptions(nipcaption::AddressReason, 83),
    ShiftedCaptions(nipcaption::AddressReason, 96), nip3edcaptions::SignOff(109));
static_assert(CaptionsOrdered(NipCCaptions));

// The date of filling as the entry screen words it.
inline constexpr auto NipCScreenCaptions =
    RewordedCaptions(NipCCaptions, {{111, 0, "Data wypełnienia informacji"}});
