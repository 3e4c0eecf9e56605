#pragma once

// The two pages of the PIT-4 form as every edition overprints them; the editions differ in
// their tables and in the formats of the amounts.
//
// Page 1: the payer's NIP as entered in thirteen boxes (raised to the top edge when the
// margins push it above it), the month and the year, the tax office, the crosses of the
// kind of payer, the name on its one line, the address, then the eight rows of part C and
// their total, in ascending positions. Page 2: the settlements 44 to 53, the explanation of
// position 54 and the names of the person signing.

#include "core/Amounts.h"
#include "core/Kinds.h"
#include "overprint/OverprintPage.h"
#include "overprint/pit/PitPayerItems.h"

#include <array>
#include <span>
#include <utility>

// The formats of an edition: `Counts` of the counts of taxpayers, `Whole` of the amounts an
// edition may take in whole zloty (the advances, their total 43, and 44, 45, 49, 50, 52).
// The payments and 46, 47, 48, 51, 53 always print in zloty and grosze.
using Pit4Format = QString (*)(Currency);

template <Pit4Format Counts, Pit4Format Whole> constexpr Pit4Format Pit4FormatOf(int k) {
    if (k <= 42) {
        const int column = (k - 19) % 3; // count, payments, advances
        return column == 0 ? Counts : column == 1 ? FormatAmount : Whole;
    }
    return k == 43 || k == 44 || k == 45 || k == 49 || k == 50 || k == 52 ? Whole : FormatAmount;
}

template <class R, Pit4Format Counts, Pit4Format Whole> struct Pit4Overprint {
    using P = PrintItems<R>;

    template <std::size_t... I>
    static constexpr std::array<PrintItem<R>, sizeof...(I)> AmountsFrom(int first,
                                                                        std::index_sequence<I...>) {
        return {P::Amount(first + static_cast<int>(I),
                          Pit4FormatOf<Counts, Whole>(first + static_cast<int>(I)))...};
    }

    static constexpr auto Page1 = ItemList(P::Spaced13(1, &R::P1).Clamped(), P::TwoDigits(4, &R::Mies),
                                           P::Year(5, &R::Rok), P::Text(6, &R::P6), P::Cross(58, &R::P7_1),
                                           P::Cross(59, &R::P7_2), P::Text(8, &PayerName<R>), PitAddress9<R>,
                                           AmountsFrom(19, std::make_index_sequence<43 - 19 + 1>()));
    static constexpr auto Page2 = ItemList(AmountsFrom(44, std::make_index_sequence<53 - 44 + 1>()),
                                           P::Lines(54, &R::P54), P::Texts(55, {&R::P55, &R::P56}));

    static constexpr auto Pages = PagesOf<R>(Page1, Page2);
};
