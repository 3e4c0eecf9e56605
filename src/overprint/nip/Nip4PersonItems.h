#pragma once

// What the edition-4 forms of a person (NIP-1 and NIP-3) print alike: the whole of page 1
// (sections A and B up to the residence address) and the start of page 2 (the registered
// address, contacts and the personal account, positions 37 to 57). The two forms place the
// boxes of their multi-box positions at records of their own numbers.

#include "Nip4PrintRuns.h"
#include "sheets/nip/NipSheet.h"

namespace nip4 {

// Page 1, the boxes of positions 4, 6, 16 and 21 (boxes 8 to 15, then 17 to 20) at the records
// the edition's sheet s gives them.
template <class R> constexpr auto PersonPage1(const NipSheet& s) {
    using P = PrintItems<R>;
    return nip::Concat(
        std::array{P::Nip3322(1, &R::P1).Clamped()}, Crosses<R, 4, 1, 2>(s.BoxesOf(4)),
        std::array{P::Text(5, &R::P5)}, Crosses<R, 6, 1, 2>(s.BoxesOf(6)),
        std::array{P::Text(7, &R::P7), P::Cells11(8, &R::P8)}, Texts<R, 9, 13>(),
        std::array{P::Date(14, &R::P14), P::Text(15, &R::P15)}, Crosses<R, 16, 1, 2>(s.BoxesOf(16)),
        std::array{P::Text(17, &R::P17), P::Text(18, &R::P18), P::Spaced(19, &R::P19), P::Text(20, &R::P20)},
        Crosses<R, 21, 8, 15>(s.BoxesOf(21)), Crosses<R, 21, 17, 20>(s.BoxesOf(21) + 8), Texts<R, 22, 25>(),
        std::array{P::Date(26, &R::P26)}, Texts<R, 27, 36>());
}

template <class R> constexpr auto PersonPage2Start() {
    using P = PrintItems<R>;
    return nip::Concat(std::array{P::Cross(37, &R::P37), P::Cross(38, &R::P38), P::Date(39, &R::P39)},
                       Texts<R, 40, 49>(), std::array{P::Spaced(50, &R::P50)}, Texts<R, 51, 55>(),
                       std::array{P::Spaced(56, &R::P56), P::Cross(57, &R::P57)});
}

} // namespace nip4
