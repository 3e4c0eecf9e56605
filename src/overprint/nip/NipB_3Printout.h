#pragma once

#include "Nip3EdItems.h"
#include "sheets/nip/NipSheet.h"

namespace nip3ed {

// The NIP-B attachment of edition 3 (bank accounts, of a NIP-1 or a NIP-2) overprinted onto the two
// pages of its paper form: the entity and ten accounts on page 1, nine accounts and the person
// signing on page 2. The NIP and the name's lines are printed as stored, every other text in
// capitals.
template <class R, const NipSheet& S> struct NipB_3Overprint {
    // An account from b (a std::integral_constant).
    static constexpr auto AccountFrom = [](auto b) { return Account<R, decltype(b)::value>(); };

    // The entity and accounts 1 to 10.
    static constexpr auto Page1 = ItemList(
        One<R, 1>(PrintOp::Spaced13).Clamped(), Crosses<R, 2, 2>(S.BoxesOf(2)),
        Lines<R, 3>({1.09f, 11.5f, 177.5f}), Text<R, 4>(Upper), nip3ed::Blocks<5, 4, 10>(AccountFrom));

    // Accounts 11 to 19 and the person signing.
    static constexpr auto Page2 =
        ItemList(nip3ed::Blocks<45, 4, 9>(AccountFrom), Texts<R, 81, 82>(Upper), Date<R, 83>());

    static constexpr auto Pages = PagesOf<R>(Page1, Page2);
};

} // namespace nip3ed
