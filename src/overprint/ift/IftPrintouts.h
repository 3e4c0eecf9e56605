#pragma once

// The information IFT-1/IFT-1R overprinted onto the two pages of its paper form, from the
// current record *Current on the form of sheet S: page 1 the payer and the recipient, page 2
// the ten income rows of part D and the statement. A row prints whole or not at all (the
// record's print check answers for each amount); rates print as typed, with up to two
// decimals, the other amounts of a row in whole zloty.

#include "core/Amounts.h"
#include "core/Kinds.h"
#include "overprint/AmountFormat.h"
#include "overprint/OverprintPage.h"
#include "records/CurrentPccCitIft.h"
#include "records/ift/TIft1.h"
#include "sheets/ift/FIft1Captions.h"

#include <array>
#include <utility>

template <class R, const Ift1Sheet& S> struct Ift1Items {
    using P = PrintItems<R>;

    static constexpr auto Page1 = ItemList(
        P::Spaced13(1, &R::P1), P::Text(2, &R::P2), P::Date(3, &R::P3), P::Date(4, &R::P4),
        P::Date(5, &R::P5), P::Text(6, &R::P6), P::Cross(S.Purpose, &R::P7_1),
        P::Cross(S.Purpose + 1, &R::P7_2), P::Lines(8, &R::P8, {0.34f, 12, 176.5f}),
        P::Texts(9, {&R::P9, &R::P10, &R::P11, &R::P12, &R::P13, &R::P14, &R::P15, &R::P16, &R::P17, &R::P18,
                     &R::P19, &R::P20, &R::P21, &R::P22}),
        P::Date(23, &R::P23),
        P::Texts(24, {&R::P24, &R::P25, &R::P26, &R::P27, &R::P28, &R::P29, &R::P30, &R::P31, &R::P32}));

    // Page 2: the amounts of part D (33 to 72) in one pass, position by position in the sheet's
    // formats (the rates, 35 + 4k, as typed), then the statement.
    static constexpr auto Page2 = ItemList(
        []<std::size_t... I>(std::index_sequence<I...>) {
            return std::array{
                P::Amount(33 + static_cast<int>(I),
                          I % 4 == 2 ? FormatRate : FormatOf(S.Formats, 33 + static_cast<int>(I)))...};
        }(std::make_index_sequence<40>()),
        P::Texts(73, {&R::P73, &R::P74}), P::Date(75, &R::P75));

    static constexpr auto Pages = PagesOf<R>(Page1, Page2);
};

template <class R, R*& Current, const Ift1Sheet& S>
inline constexpr Printout<R> Ift1Overprint =
    EditionPages<R, Current, ::Kind::Ift1, S.Form.Points, Ift1Items<R, S>::Pages>::Out;

// Edition 5's printout.
inline constexpr const Printout<TIft1>& Ift1Printout = Ift1Overprint<TIft1, CurrentIft1, Ift1_5Sheet>;
