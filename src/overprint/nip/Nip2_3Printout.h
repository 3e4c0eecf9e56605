#pragma once

#include "Nip3EdItems.h"
#include "sheets/nip/NipSheet.h"

namespace nip3ed {

// The NIP-2 declaration of edition 3 overprinted onto the four pages of its paper form, from the
// current record CurrentNip2. Text is printed as stored, but names, words and address fields in
// capitals: the whole seat address of page 1, and on pages 3 and 4 each address but its post code,
// telephone and fax.
template <class R, const NipSheet& S> struct Nip2_3Overprint {
    // The company: identification, tax offices, names, registration and seat.
    static constexpr auto Page1 = ItemList(
        One<R, 1>(PrintOp::Nip3223).Clamped(), Crosses<R, 4, 3>(S.BoxesOf(4)), Text<R, 5>(Upper),
        Crosses<R, 6, 2>(S.BoxesOf(6)), Text<R, 7>(Upper), Texts<R, 8, 9>(Stored), One<R, 10>(PrintOp::Regon),
        Texts<R, 11, 12>(Upper), Date<R, 13>(), Spaced<R, 14>(Stored), Texts<R, 15, 26>(Upper));

    // The dates, legal and organisational forms, special status codes, foreign identifiers,
    // the business and its three accounts.
    static constexpr auto Page2 =
        ItemList(Crosses<R, 27, 2>(S.BoxesOf(27)), Date<R, 28>(), Crosses<R, 29, 4>(S.BoxesOf(29)),
                 Crosses<R, 30, 2>(S.BoxesOf(30)), Text<R, 31>(Upper), Spaced<R, 32>(Upper),
                 Crosses<R, 33, 2>(S.BoxesOf(33)), Codes<R, 34, 7>(S.BoxesOf(34)), Text<R, 35>(Upper),
                 Crosses<R, 36, 2>(S.BoxesOf(36)), Texts<R, 37, 38>(Upper), Crosses<R, 39, 2>(S.BoxesOf(39)),
                 Text<R, 40>(Upper), Lines<R, 41>({0.47f, 13, 91}), One<R, 42>(PrintOp::Cells5),
                 Cross<R, 45>(S.BoxesOf(45)), Texts<R, 46, 48>(Upper), Cross<R, 49>(S.BoxesOf(49)),
                 Texts<R, 50, 52>(Upper), Cross<R, 53>(S.BoxesOf(53)), Texts<R, 54, 56>(Upper),
                 Cross<R, 57>(S.BoxesOf(57)));

    // The accounting records and who keeps them, with the keeper's address; three places of
    // business, each with its reason.
    static constexpr auto Page3 =
        ItemList(Crosses<R, 58, 4>(S.BoxesOf(58)), Crosses<R, 59, 2>(S.BoxesOf(59)),
                 One<R, 60>(PrintOp::Spaced13), Text<R, 61>(Upper), Address<R, 62>(),
                 Crosses<R, 74, 2>(S.BoxesOf(74)), Address<R, 75>(), Crosses<R, 87, 2>(S.BoxesOf(87)),
                 Address<R, 88>(), Crosses<R, 100, 2>(S.BoxesOf(100)), Address<R, 101>());

    // The parent unit, the attachments and the person signing.
    static constexpr auto Page4 = ItemList(
        Texts<R, 113, 114>(Upper), One<R, 115>(PrintOp::Nip3223), Spaced<R, 116>(Stored),
        Texts<R, 117, 118>(Upper), Date<R, 119>(), Spaced<R, 120>(Stored), Address<R, 121>(), Count<R, 133>(),
        Count<R, 134>(), Count<R, 135>(), Count<R, 136>(), Texts<R, 137, 138>(Upper), Date<R, 139>());

    static constexpr auto Pages = PagesOf<R>(Page1, Page2, Page3, Page4);
};

} // namespace nip3ed
