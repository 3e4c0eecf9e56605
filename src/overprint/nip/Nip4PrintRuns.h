#pragma once

// Builders of the edition-4 NIP overprint lists (NipItems.h). The forms print long runs of
// positions and of boxes, each at a record of its own, built from position numbers:
//
//     Texts<R, 27, 36>()          positions 27 to 36 through PrintText, each at its own record
//     Crosses<R, 21, 8, 15>(136)  boxes 8 to 15 of position 21 at records 136 to 143
//
// Lists are joined with nip::Concat.

#include "NipItems.h"
#include "core/Amounts.h"

namespace nip4 {

using nipprint::Crosses, nipprint::One, nipprint::Texts;

// The text of position K without its "-" characters: a NIP printed digit by digit.
template <class R, int K> QString NoDashes(const R& r) {
    return RemoveDashes(nip::Text(r, K));
}
// A count of attached forms prints only when there is one.
template <class R, auto Count> bool Positive(const R& r) {
    return r.*Count > 0;
}

} // namespace nip4
