#pragma once

#include "Nip4PrintRuns.h"
#include "sheets/nip/NipSheet.h"

namespace nip4 {

// The NIP-2/A attachment of edition 4 overprinted onto the two pages of its paper form, from the
// current record CurrentNip2A_4, texts in capitals: the company on page 1 with internal units 1 and
// 2, units 3 and 4 and the date on page 2. The company's NIP prints in the boxes grouped 3-2-2-3,
// raised to the top edge when the margin would push it off the sheet; the units' NIPs print without
// their dashes.
template <class R, const NipSheet& S> struct Nip2A_4Overprint {

    using P = PrintItems<R>;

    // The internal unit whose block begins at position K: its reason boxes at the records from
    // `entry` on, its names, its NIP without dashes, its REGON digits and its address.
    template <int K> static constexpr auto Unit(int entry) {
        return nip::Concat(Crosses<R, K, 1, 3>(entry), Texts<R, K + 1, K + 2>(),
                           std::array{P::Spaced13(K + 3, &NoDashes<R, K + 3>), One<R, K + 4>(PrintOp::Regon)},
                           Texts<R, K + 5, K + 14>());
    }

    // The company (section A) and units 1 and 2.
    static constexpr auto Page1 = nip::Concat(std::array{P::Nip3223(1, &R::P1).Clamped(), P::Text(2, &R::P2),
                                                         P::Text(3, &R::P3), P::Spaced(4, &R::P4)},
                                              Unit<5>(S.BoxesOf(5)), Unit<20>(S.BoxesOf(20)));

    // Units 3 and 4 and the date of filling.
    static constexpr auto Page2 =
        nip::Concat(Unit<35>(S.BoxesOf(35)), Unit<50>(S.BoxesOf(50)), std::array{P::Date(65, &R::P65)});

    static constexpr auto Pages = PagesOf<R>(Page1, Page2);
};

} // namespace nip4
