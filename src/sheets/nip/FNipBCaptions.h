#pragma once

// The captions of the NIP-B form, edition 3, that its entry screen and its report pages
// show alike: the kind of the filer and the closing of each account. The accounts' bank,
// number and holder and the signer's names take theirs from the edition-3 family's captions.

#include "sheets/nip/Nip3EdCaptions.h"
#include "sheets/nip/NipCaptions.h"

namespace nipb {

// The closing of each of the nineteen accounts, the last of its four positions.
constexpr TCaptionTable<19> Closings() {
    TCaptionTable<19> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = {static_cast<std::int16_t>(8 + 4 * static_cast<int>(i)), 0, "Likwidacja rachunku"};
    return table;
}

} // namespace nipb

inline constexpr auto NipBCaptions =
    JoinedCaptions(nipcaption::FilerKind, nipb::Closings(), nip3edcaptions::SignOff(81));
static_assert(CaptionsOrdered(NipBCaptions));

// The date of filling as the entry screen words it.
inline constexpr auto NipBScreenCaptions =
    RewordedCaptions(NipBCaptions, {{83, 0, "Data wypełnienia informacji"}});
