#pragma once

#include "Nip3EdItems.h"
#include "sheets/nip/NipSheet.h"

namespace nip3ed {

// The NIP-D attachment of edition 3 (the partners of a partnership or the companies of a tax group,
// of a NIP-2) overprinted onto the two pages of its paper form, from the current record
// CurrentNipD. Page 1 holds the partnership, partner 1 and partner 2 up to its REGON or PESEL; page
// 2 partner 2's address, partner 3 and the person signing. The partners' NIPs are printed as
// stored, their addresses in capitals but for post codes, telephones and faxes.
template <class R, const NipSheet& S> struct NipD_3Overprint {
    // A partner from b, up to its REGON or PESEL: the squares of its reason, the date of joining
    // or leaving, the squares of its form of participation and kind, the name, NIP and REGON or
    // PESEL. Its address follows from b + 7.
    template <int B> static constexpr auto Partner() {
        return ItemList(Crosses<R, B, 3>(S.BoxesOf(B)), Date<R, B + 1>(),
                        Crosses<R, B + 2, 5>(S.BoxesOf(B + 2)), Crosses<R, B + 3, 3>(S.BoxesOf(B + 3)),
                        Text<R, B + 4>(Upper), One<R, B + 5>(PrintOp::Spaced13), Text<R, B + 6>(Upper));
    }

    // The partnership, partner 1 and the head of partner 2.
    static constexpr auto Page1 =
        ItemList(One<R, 1>(PrintOp::Nip3223).Clamped(), Texts<R, 2, 3>(Upper), Spaced<R, 4>(Stored),
                 Partner<5>(), Address<R, 12>(), Partner<24>());

    // Partner 2's address, partner 3 and the person signing.
    static constexpr auto Page2 =
        ItemList(Address<R, 31>(), Partner<43>(), Address<R, 50>(), Texts<R, 62, 63>(Upper), Date<R, 64>());

    static constexpr auto Pages = PagesOf<R>(Page1, Page2);
};

} // namespace nip3ed
