#pragma once

#include "Nip3EdItems.h"
#include "sheets/nip/NipSheet.h"

namespace nip3ed {

// The NIP-3 declaration of edition 3 (a person who runs no business) overprinted onto the two pages
// of its paper form. Text is printed as stored, but names, words and address fields in capitals.
template <class R, const NipSheet& S> struct Nip3_3Overprint {
    // The taxpayer: identification, tax offices, person, changes, foreign identifiers.
    static constexpr auto Page1 = ItemList(
        One<R, 1>(PrintOp::Nip3322).Clamped(), Crosses<R, 4, 2>(S.BoxesOf(4)), Text<R, 5>(Upper),
        Crosses<R, 6, 2>(S.BoxesOf(6)), Text<R, 7>(Upper), One<R, 8>(PrintOp::Cells11),
        Texts<R, 9, 10>(Stored), Texts<R, 11, 13>(Upper), Date<R, 14>(), Text<R, 15>(Upper),
        Crosses<R, 16, 2>(S.BoxesOf(16)), Texts<R, 17, 20>(Upper), Text<R, 21>(Stored), Date<R, 22>(),
        Text<R, 23>(Stored), Date<R, 24>(), Text<R, 25>(Upper), Crosses<R, 26, 2>(S.BoxesOf(26)),
        Text<R, 27>(Stored), Text<R, 28>(Upper), Crosses<R, 29, 2>(S.BoxesOf(29)), Text<R, 30>(Stored));

    // The registered and the residence address, the personal account, the end of the
    // business, the person signing and the entity passing the form on.
    static constexpr auto Page2 =
        ItemList(Address<R, 31>(), Date<R, 43>(), Cross<R, 44>(44), Address<R, 45>(), Date<R, 57>(),
                 Texts<R, 58, 60>(Upper), Cross<R, 61>(61), Date<R, 63>(), Texts<R, 64, 65>(Upper),
                 Date<R, 66>(), One<R, 68>(PrintOp::Spaced13), Lines<R, 69>({2.84f, 10, 105.5f}));

    static constexpr auto Pages = PagesOf<R>(Page1, Page2);
};

} // namespace nip3ed
