#pragma once

#include "Nip4PrintRuns.h"
#include "sheets/nip/NipSheet.h"

namespace nip4 {

// The NIP-D attachment of edition 4 overprinted onto the two pages of its paper form, from the
// current record CurrentNipD_4, texts in capitals: the company, partner 1 and partner 2 up to the
// REGON or PESEL on page 1, the rest on page 2. The company's NIP prints in the boxes grouped
// 3-2-2-3, raised to the top edge when the margin would push it off the sheet; the partners' NIPs
// print as stored, dashes included.
template <class R, const NipSheet& S> struct NipD_4Overprint {

    using P = PrintItems<R>;

    // The partner whose block begins at position K, up to the NIP: the reason boxes at the
    // records from `entry` on, the date of the event, the five boxes of the form of
    // participation and the three of the kind of partner at the records after them, the name
    // and the NIP as stored.
    template <int K> static constexpr auto Partner(int entry) {
        return nip::Concat(Crosses<R, K, 1, 3>(entry), std::array{One<R, K + 1>(PrintOp::Date)},
                           Crosses<R, K + 2, 1, 5>(entry + 3), Crosses<R, K + 3, 1, 3>(entry + 8),
                           std::array{One<R, K + 4>(PrintOp::Text), One<R, K + 5>(PrintOp::Spaced13)});
    }

    // The company (section A), partner 1, and partner 2 up to the REGON or PESEL.
    static constexpr auto Page1 =
        nip::Concat(std::array{P::Nip3223(1, &R::P1).Clamped(), P::Text(2, &R::P2), P::Text(3, &R::P3),
                               P::Cells14(4, &R::P4)},
                    Partner<5>(S.BoxesOf(5)), Texts<R, 11, 21>(), Partner<22>(S.BoxesOf(22)),
                    std::array{One<R, 28>(PrintOp::Text)});

    // The address of partner 2, partner 3 and the date of filling.
    static constexpr auto Page2 = nip::Concat(Texts<R, 29, 38>(), Partner<39>(S.BoxesOf(39)),
                                              Texts<R, 45, 55>(), std::array{P::Date(56, &R::P56)});

    static constexpr auto Pages = PagesOf<R>(Page1, Page2);
};

} // namespace nip4
