#pragma once

#include "Nip4PrintRuns.h"
#include "sheets/nip/NipSheet.h"

namespace nip4 {

// The NIP-C attachment of edition 4 overprinted onto the two pages of its paper form, from the
// current record CurrentNipC_4, texts in capitals: the header and address blocks 1 to 4 on page 1,
// blocks 5 to 8 and the date on page 2. The header NIP prints without its dashes, one character a
// cell, raised to the top edge when the margin would push it off the sheet.
template <class R, const NipSheet& S> struct NipC_4Overprint {

    using P = PrintItems<R>;

    // The address block beginning at position K: its two reason boxes at the records from
    // `entry` on, then the eleven texts of the address.
    template <int K> static constexpr auto Place(int entry) {
        return nip::Concat(Crosses<R, K, 1, 2>(entry), Texts<R, K + 1, K + 11>());
    }

    // The items with the post code of position k (blocks 3 and 6, whose caption stands close
    // over its line) no taller than 4 mm, so that its accents keep clear of the caption.
    template <std::size_t N>
    static constexpr std::array<PrintItem<R>, N> LowPostCode(std::array<PrintItem<R>, N> items, int k) {
        for (PrintItem<R>& item : items)
            if (item.K == k)
                item = item.Within(4.0f);
        return items;
    }

    // The header (the NIP without its dashes, the name lines, the REGON or PESEL) and blocks 1
    // to 4.
    static constexpr auto Page1 =
        LowPostCode(nip::Concat(std::array{P::Spaced13(1, &NoDashes<R, 1>).Clamped(),
                                           P::Lines(2, &R::P2, {0.3f, 12.5f, 179.47f}), P::Text(3, &R::P3)},
                                Place<4>(S.BoxesOf(4)), Place<16>(S.BoxesOf(16)), Place<28>(S.BoxesOf(28)),
                                Place<40>(S.BoxesOf(40))),
                    37);

    // Blocks 5 to 8 and the date of filling.
    static constexpr auto Page2 =
        LowPostCode(nip::Concat(Place<52>(S.BoxesOf(52)), Place<64>(S.BoxesOf(64)), Place<76>(S.BoxesOf(76)),
                                Place<88>(S.BoxesOf(88)), std::array{P::Date(100, &R::P100)}),
                    73);

    static constexpr auto Pages = PagesOf<R>(Page1, Page2);
};

} // namespace nip4
