#pragma once

#include "Nip3EdItems.h"
#include "sheets/nip/NipSheet.h"

namespace nip3ed {

// The NIP-1 declaration of edition 3 overprinted onto the four pages of its paper form, from the
// current record CurrentNip1. Text is printed as stored, but names, words and most address fields
// in capitals; the name of the entity keeping the accounts is printed last on page 3, in a font
// made small enough for its 102 mm line.
template <class R, const NipSheet& S> struct Nip1_3Overprint {
    // The width of the line of position 84, in millimetres.
    static constexpr float Line84 = 102.0f;

    // The taxpayer: identification, tax offices, person, foreign identifiers.
    static constexpr auto Page1 = ItemList(
        One<R, 1>(PrintOp::Nip3322).Clamped(), Crosses<R, 4, 2>(S.BoxesOf(4)), Text<R, 5>(Upper),
        Crosses<R, 6, 2>(S.BoxesOf(6)), Text<R, 7>(Upper), One<R, 8>(PrintOp::Cells11),
        Texts<R, 9, 10>(Stored), Texts<R, 11, 13>(Upper), Date<R, 14>(), Text<R, 15>(Upper),
        Crosses<R, 16, 2>(S.BoxesOf(16)), Texts<R, 17, 21>(Upper), Crosses<R, 22, 2>(S.BoxesOf(22)),
        Text<R, 23>(Stored), Text<R, 24>(Upper), Crosses<R, 25, 2>(S.BoxesOf(25)), Text<R, 26>(Stored));

    // The registered and the residence address, the personal account, the business and the
    // first business account.
    static constexpr auto Page2 =
        ItemList(Address<R, 27, Stored>(), Cross<R, 39>(39), Address<R, 40>(), Texts<R, 52, 54>(Upper),
                 Cross<R, 55>(55), Crosses<R, 56, 3>(S.BoxesOf(56)), Date<R, 57>(), Spaced<R, 58>(Stored),
                 Lines<R, 59>({0.47f, 11.5f, 92}), One<R, 60>(PrintOp::Cells5),
                 Crosses<R, 63, 3>(S.BoxesOf(63)), Cross<R, 64>(64), Account<R, 65>());

    // Business accounts 2 to 4, the accounting records and who keeps them, the register; the
    // keeper's name last, fitted to its line.
    static constexpr auto Page3 =
        ItemList(Account<R, 69>(), Account<R, 73>(), Account<R, 77>(), Crosses<R, 81, 4>(S.BoxesOf(81)),
                 Crosses<R, 82, 2>(S.BoxesOf(82)), One<R, 83>(PrintOp::Spaced13), Address<R, 85>(),
                 Texts<R, 97, 98>(Upper), Date<R, 99>(), Spaced<R, 100>(Stored), Texts<R, 101, 102>(Upper),
                 Text<R, 84>(Upper).FittedTo(Line84));

    // The seat and two further addresses, the attachments and the person signing.
    static constexpr auto Page4 =
        ItemList(Cross<R, 103>(103), Address<R, 104>(), Crosses<R, 116, 2>(S.BoxesOf(116)), Address<R, 117>(),
                 Crosses<R, 129, 2>(S.BoxesOf(129)), Address<R, 130>(), Count<R, 142>(), Count<R, 143>(),
                 Count<R, 144>(), Texts<R, 145, 146>(Upper), Date<R, 147>());

    static constexpr auto Pages = PagesOf<R>(Page1, Page2, Page3, Page4);
};

} // namespace nip3ed
