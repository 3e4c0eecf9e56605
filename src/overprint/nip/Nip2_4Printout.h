#pragma once

#include "Nip4PrintRuns.h"
#include "sheets/nip/NipSheet.h"

namespace nip4 {

// The NIP-2 declaration of edition 4 overprinted onto the four pages of its paper form, from the
// current record CurrentNip2_4, texts in capitals. The company's NIP prints its ten digits in the
// boxes grouped 3-2-2-3, raised to the top edge when the margin would push it off the sheet; the
// NIPs of the accounting office and of the parent entity print without their dashes, those of the
// representatives as stored; the special status prints its seven one-character codes; the counts of
// attachments print only when there are any.
template <class R, const NipSheet& S> struct Nip2_4Overprint {

    using P = PrintItems<R>;

    // Section A, the company's names and register, its seat and contacts.
    static constexpr auto Page1 = nip::Concat(
        std::array{P::Nip3223(1, &R::P1).Clamped()}, Crosses<R, 4, 1, 3>(S.BoxesOf(4)),
        std::array{P::Text(5, &R::P5)}, Crosses<R, 6, 1, 2>(S.BoxesOf(6)),
        std::array{P::Text(7, &R::P7), P::Text(8, &R::P8), P::Cross(9, &R::P9), P::Text(10, &R::P10),
                   P::Regon(11, &R::P11), P::Cross(12, &R::P12), P::Text(13, &R::P13), P::Text(14, &R::P14),
                   P::Date(15, &R::P15), P::Spaced(16, &R::P16), P::Cross(17, &R::P17), P::Date(18, &R::P18)},
        Texts<R, 19, 28>(), std::array{P::Spaced(29, &R::P29), P::Text(30, &R::P30), P::Text(31, &R::P31)});

    // The date, the forms of the company, its special status as seven codes, its activity and
    // numbers abroad.
    static constexpr auto Page2 =
        nip::Concat(Crosses<R, 32, 1, 2>(S.BoxesOf(32)), std::array{P::Date(33, &R::P33)},
                    Crosses<R, 34, 1, 3>(S.BoxesOf(34)), Crosses<R, 34, 4, 4>(S.BoxesOf(34, 4)),
                    Crosses<R, 35, 1, 2>(S.BoxesOf(35)), Crosses<R, 36, 1, 34>(S.BoxesOf(36)),
                    Crosses<R, 37, 1, 2>(S.BoxesOf(37)),
                    std::array{P::Text(S.BoxesOf(38), &R::P38_1), P::Text(S.BoxesOf(38) + 1, &R::P38_2),
                               P::Text(S.BoxesOf(38) + 2, &R::P38_3), P::Text(S.BoxesOf(38) + 3, &R::P38_4),
                               P::Text(S.BoxesOf(38) + 4, &R::P38_5), P::Text(S.BoxesOf(38) + 5, &R::P38_6),
                               P::Text(S.BoxesOf(38) + 6, &R::P38_7),
                               P::Lines(39, &R::P39, {3.8f, 14.5f, 131.5f}), P::Cells5(40, &R::P40)},
                    Texts<R, 41, 44>());

    // The accounts, the accounting records, the office that keeps them and the two addresses.
    static constexpr auto Page3 = nip::Concat(
        Texts<R, 45, 47>(), std::array{P::Spaced(48, &R::P48), P::Spaced(49, &R::P49)}, Texts<R, 50, 52>(),
        std::array{P::Spaced(53, &R::P53), P::Cross(54, &R::P54)}, Crosses<R, 55, 1, 4>(S.BoxesOf(55)),
        Crosses<R, 56, 1, 2>(S.BoxesOf(56)), std::array{P::Spaced13(57, &NoDashes<R, 57>)},
        Texts<R, 58, 68>(), Crosses<R, 69, 1, 2>(S.BoxesOf(69)), Texts<R, 70, 80>(),
        Crosses<R, 81, 1, 2>(S.BoxesOf(81)), Texts<R, 82, 92>());

    // The parent entity, the attachments, the date and the representatives.
    static constexpr auto Page4 =
        nip::Concat(std::array{P::Text(93, &R::P93), P::Spaced13(94, &NoDashes<R, 94>)}, Texts<R, 95, 105>(),
                    std::array{P::TwoDigits(106, &R::P106).If(&Positive<R, &R::P106>),
                               P::TwoDigits(107, &R::P107).If(&Positive<R, &R::P107>),
                               P::TwoDigits(108, &R::P108).If(&Positive<R, &R::P108>),
                               P::TwoDigits(109, &R::P109).If(&Positive<R, &R::P109>)},
                    Crosses<R, 110, 1, 8>(S.BoxesOf(110)),
                    std::array{P::Date(112, &R::P112), P::Text(113, &R::P113), P::Text(114, &R::P114),
                               P::Spaced13(116, &R::P116), P::Text(117, &R::P117), P::Text(118, &R::P118),
                               P::Spaced13(120, &R::P120)});

    static constexpr auto Pages = PagesOf<R>(Page1, Page2, Page3, Page4);
};

} // namespace nip4
