#pragma once

#include "Nip3EdItems.h"
#include "sheets/nip/NipSheet.h"

namespace nip3ed {

// The NIP-1/A attachment (a NIP-1 taxpayer's registrations in registers) overprinted onto the two
// pages of its paper form; the form has one edition. Every text is printed in capitals.
template <class R, const NipSheet& S> struct Nip1AOverprint {
    // A registration from b, its reason's squares at the records from s: the authority and the
    // register, the date, the number in the register in its boxes, the full and short name.
    template <int B> static constexpr auto Registration(int s) {
        return ItemList(Crosses<R, B, 3>(s), Texts<R, B + 1, B + 2>(Upper), Date<R, B + 3>(),
                        Spaced<R, B + 4>(Upper), Texts<R, B + 5, B + 6>(Upper));
    }

    // The taxpayer and registrations 1 and 2.
    static constexpr auto Page1 =
        ItemList(One<R, 1>(PrintOp::Nip3322).Clamped(), Texts<R, 2, 3>(Upper), Date<R, 4>(),
                 One<R, 5>(PrintOp::Cells11), Registration<6>(S.BoxesOf(6)), Registration<13>(S.BoxesOf(13)));

    // Registrations 3 and 4 and the person signing.
    static constexpr auto Page2 = ItemList(Registration<20>(S.BoxesOf(20)), Registration<27>(S.BoxesOf(27)),
                                           Texts<R, 34, 35>(Upper), Date<R, 36>());

    static constexpr auto Pages = PagesOf<R>(Page1, Page2);
};

} // namespace nip3ed
