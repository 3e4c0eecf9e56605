#pragma once

#include "Nip4PersonItems.h"
#include "sheets/nip/NipSheet.h"

namespace nip4 {

// The NIP-1 declaration of edition 4 overprinted onto the four pages of its paper form, from the
// current record CurrentNip1_4, texts in capitals. The taxpayer's NIP prints its ten digits in the
// boxes grouped 3-3-2-2, raised to the top edge when the margin would push it off the sheet; the
// other NIPs print as stored, dashes included; the counts of attached NIP-B and NIP-C print only
// when there are any.
template <class R, const NipSheet& S> struct Nip1_4Overprint {

    using P = PrintItems<R>;

    // Sections A and B of the form, up to the residence address.
    static constexpr auto Page1 = PersonPage1<R>(S);

    // The registered address, contacts, the personal account, the business and its refund
    // account.
    static constexpr auto Page2 =
        nip::Concat(PersonPage2Start<R>(),
                    std::array{P::Date(58, &R::P58), P::Cells14(59, &R::P59),
                               P::Lines(60, &R::P60, {4.8f, 10.5f, 131}), P::Cells5(61, &R::P61)},
                    Crosses<R, 62, 1, 3>(S.BoxesOf(62)), Texts<R, 63, 65>(),
                    std::array{P::Spaced(66, &R::P66), P::Spaced(67, &R::P67)});

    // The business accounts, the accounting records and who keeps them, the register and the
    // main place of business.
    static constexpr auto Page3 = nip::Concat(
        Texts<R, 68, 70>(), std::array{P::Spaced(71, &R::P71), P::Cross(72, &R::P72)}, Texts<R, 73, 75>(),
        std::array{P::Spaced(76, &R::P76), P::Cross(77, &R::P77)}, Crosses<R, 78, 1, 4>(S.BoxesOf(78)),
        Crosses<R, 79, 1, 2>(S.BoxesOf(79)), std::array{P::Spaced13(80, &R::P80)}, Texts<R, 81, 93>(),
        std::array{P::Date(94, &R::P94), P::Spaced(95, &R::P95), P::Text(96, &R::P96), P::Text(97, &R::P97),
                   P::Cross(98, &R::P98), P::Date(99, &R::P99)},
        Texts<R, 100, 109>());

    // A further place of business, the attachments and the person signing.
    static constexpr auto Page4 =
        nip::Concat(Crosses<R, 110, 1, 2>(S.BoxesOf(110)), Texts<R, 111, 121>(),
                    std::array{P::TwoDigits(122, &R::P122).If(&Positive<R, &R::P122>),
                               P::TwoDigits(123, &R::P123).If(&Positive<R, &R::P123>)},
                    Crosses<R, 124, 1, 7>(S.BoxesOf(124)),
                    std::array{P::Text(125, &R::P125), P::Text(126, &R::P126), P::Spaced13(127, &R::P127),
                               P::Text(128, &R::P128), P::Date(129, &R::P129)});

    static constexpr auto Pages = PagesOf<R>(Page1, Page2, Page3, Page4);
};

} // namespace nip4
