#pragma once

#include "Nip3EdItems.h"
#include "sheets/nip/NipSheet.h"

namespace nip3ed {

// The NIP-C attachment of edition 3 (places of business, of a NIP-1 or a NIP-2) overprinted onto
// the two pages of its paper form: the entity and four places on page 1, four places and the person
// signing on page 2. The NIP and the name's lines are printed as stored; the addresses in capitals
// but for post codes, telephones and faxes.
template <class R, const NipSheet& S> struct NipC_3Overprint {
    // A place of business from r: the two squares of its reason and its address.
    static constexpr auto Place = [](auto r) {
        constexpr int B = decltype(r)::value;
        return ItemList(Crosses<R, B, 2>(S.BoxesOf(B)), Address<R, B + 1>());
    };

    // The entity and places 1 to 4.
    static constexpr auto Page1 =
        ItemList(One<R, 1>(PrintOp::Spaced13).Clamped(), Crosses<R, 2, 2>(S.BoxesOf(2)),
                 Lines<R, 3>({1.09f, 11.5f, 177.5f}), Text<R, 4>(Upper), nip3ed::Blocks<5, 13, 4>(Place));

    // Places 5 to 8 and the person signing.
    static constexpr auto Page2 =
        ItemList(nip3ed::Blocks<57, 13, 4>(Place), Texts<R, 109, 110>(Upper), Date<R, 111>());

    static constexpr auto Pages = PagesOf<R>(Page1, Page2);
};

} // namespace nip3ed
