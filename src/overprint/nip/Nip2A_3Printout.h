#pragma once

#include "Nip3EdItems.h"
#include "sheets/nip/NipSheet.h"

namespace nip3ed {

// The NIP-2/A attachment of edition 3 (the internal units of a company) overprinted onto the two
// pages of its paper form. Names and address fields are printed in capitals, telephone and fax as
// stored; the post code in capitals in the first three units and as stored in the fourth.
template <class R, const NipSheet& S> struct Nip2A_3Overprint {
    // A unit from b, its reason's squares at the records from s: names, NIP, REGON and its
    // address, the post code as PostCode says.
    template <int B, nip3ed::Case PostCode> static constexpr auto Unit(int s) {
        return ItemList(Crosses<R, B, 3>(s), Texts<R, B + 1, B + 2>(Upper), One<R, B + 3>(PrintOp::Nip3223),
                        One<R, B + 4>(PrintOp::Regon), Texts<R, B + 5, B + 12>(Upper),
                        Text<R, B + 13>(PostCode), Text<R, B + 14>(Upper), Texts<R, B + 15, B + 16>(Stored));
    }

    // The company and units 1 and 2.
    static constexpr auto Page1 =
        ItemList(One<R, 1>(PrintOp::Nip3223).Clamped(), Texts<R, 2, 3>(Upper), Spaced<R, 4>(Stored),
                 Unit<5, Upper>(S.BoxesOf(5)), Unit<22, Upper>(S.BoxesOf(22)));

    // Units 3 and 4 and the person signing.
    static constexpr auto Page2 = ItemList(Unit<39, Upper>(S.BoxesOf(39)), Unit<56, Stored>(S.BoxesOf(56)),
                                           Texts<R, 73, 74>(Upper), Date<R, 75>());

    static constexpr auto Pages = PagesOf<R>(Page1, Page2);
};

} // namespace nip3ed
