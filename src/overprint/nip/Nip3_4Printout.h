#pragma once

#include "Nip4PersonItems.h"
#include "sheets/nip/NipSheet.h"

namespace nip4 {

// The NIP-3 declaration of edition 4 overprinted onto the two pages of its paper form, from the
// current record CurrentNip3_4, texts in capitals. The taxpayer's NIP prints its ten digits in the
// boxes grouped 3-3-2-2, raised to the top edge when the margin would push it off the sheet; the
// NIPs of the representative and of the forwarding body print as stored.
template <class R, const NipSheet& S> struct Nip3_4Overprint {

    using P = PrintItems<R>;

    // Sections A and B of the form, up to the residence address.
    static constexpr auto Page1 = PersonPage1<R>(S);

    // The registered address, contacts, the personal account, the additional information, the
    // representative and the forwarding body.
    static constexpr auto Page2 = nip::Concat(
        PersonPage2Start<R>(),
        std::array{P::Date(58, &R::P58), P::Cross(59, &R::P59), P::Cross(60, &R::P60), P::Text(61, &R::P61),
                   P::Text(62, &R::P62), P::Spaced13(63, &R::P63), P::Text(64, &R::P64), P::Date(65, &R::P65),
                   P::Spaced13(67, &R::P67), P::Text(68, &R::P68)});

    static constexpr auto Pages = PagesOf<R>(Page1, Page2);
};

} // namespace nip4
