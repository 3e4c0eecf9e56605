#pragma once

#include "Nip4PrintRuns.h"
#include "sheets/nip/NipSheet.h"

namespace nip4 {

// The NIP-B attachment of edition 4 overprinted onto the two pages of its paper form, from the
// current record CurrentNipB_4, texts in capitals: the header and accounts 1 to 5 on page 1,
// accounts 6 to 10 and the date on page 2. The header NIP prints without its dashes, one character
// a cell, raised to the top edge when the margin would push it off the sheet.
template <class R, const NipSheet& S> struct NipB_4Overprint {

    using P = PrintItems<R>;

    // The account whose block begins at position K: the bank's country and name and the holder,
    // the account number in its row of boxes, the box of a closed account.
    template <int K> static constexpr auto Account() {
        return nip::Concat(Texts<R, K, K + 2>(), std::array{One<R, K + 3>(PrintOp::Spaced)},
                           Crosses<R, K + 4, 1, 1>(K + 4));
    }

    // The header (the NIP without its dashes, the name lines, the REGON or PESEL) and accounts 1
    // to 5.
    static constexpr auto Page1 =
        nip::Concat(std::array{P::Spaced13(1, &NoDashes<R, 1>).Clamped(),
                               P::Lines(2, &R::P2, {0.3f, 12.5f, 179.47f}), P::Text(3, &R::P3)},
                    Account<4>(), Account<9>(), Account<14>(), Account<19>(), Account<24>());

    // Accounts 6 to 10 and the date of filling.
    static constexpr auto Page2 = nip::Concat(Account<29>(), Account<34>(), Account<39>(), Account<44>(),
                                              Account<49>(), std::array{P::Date(54, &R::P54)});

    static constexpr auto Pages = PagesOf<R>(Page1, Page2);
};

} // namespace nip4
