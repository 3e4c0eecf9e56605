#pragma once

// The information IFT-1/IFT-1R overprinted onto the two pages of its paper form, from the
// current record *Current on the form of sheet S: page 1 the payer and the recipient, page 2
// the ten income rows of part D and the statement. A row prints whole or not at all (the
// record's print check answers for the row); rates print with two decimals, the other amounts
// of a row in whole zloty.

#include "core/Amounts.h"
#include "core/Kinds.h"
#include "overprint/OverprintPage.h"
#include "records/CurrentRecords.h"
#include "records/ift/TIft1.h"
#include "sheets/ift/FIft1Captions.h"

#include <array>
#include <utility>

template <class R, const Ift1Sheet& S> struct Ift1Items {
    using P = PrintItems<R>;

    static constexpr PrintItem<R> Page1[] = {
        P::Spaced13(1, &R::P1),
        P::Text(2, &R::P2),
        P::Date(3, &R::P3),
        P::Date(4, &R::P4),
        P::Date(5, &R::P5),
        P::Text(6, &R::P6),
        P::Cross(S.Purpose, &R::P7_1),
        P::Cross(S.Purpose + 1, &R::P7_2),
        P::Lines(8, &R::P8),
        P::Text(9, &R::P9),
        P::Text(10, &R::P10),
        P::Text(11, &R::P11),
        P::Text(12, &R::P12),
        P::Text(13, &R::P13),
        P::Text(14, &R::P14),
        P::Text(15, &R::P15),
        P::Text(16, &R::P16),
        P::Text(17, &R::P17),
        P::Text(18, &R::P18),
        P::Text(19, &R::P19),
        P::Text(20, &R::P20),
        P::Text(21, &R::P21),
        P::Text(22, &R::P22),
        P::Date(23, &R::P23),
        P::Text(24, &R::P24),
        P::Text(25, &R::P25),
        P::Text(26, &R::P26),
        P::Text(27, &R::P27),
        P::Text(28, &R::P28),
        P::Text(29, &R::P29),
        P::Text(30, &R::P30),
        P::Text(31, &R::P31),
        P::Text(32, &R::P32),
    };

    static constexpr int FirstAmount = 33, LastAmount = 72;
    static constexpr std::size_t Amounts = LastAmount - FirstAmount + 1;

    // Page 2: the amounts of part D in one pass, position by position (the rates, 35 + 4k,
    // with two decimals), then the statement.
    static constexpr PrintItem<R> Page2Item(std::size_t i) {
        if (i < Amounts) {
            const int k = FirstAmount + static_cast<int>(i);
            return P::Amount(k, k % 4 == 3 ? FormatAmount : FormatWholeAmount);
        }
        switch (i - Amounts) {
        case 0:
            return P::Text(73, &R::P73);
        case 1:
            return P::Text(74, &R::P74);
        default:
            return P::Date(75, &R::P75);
        }
    }

    static constexpr auto Page2 = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<PrintItem<R>, sizeof...(I)>{Page2Item(I)...};
    }
    (std::make_index_sequence<Amounts + 3>());

    static constexpr auto Pages = PagesOf<R>(Page1, Page2);
};

template <class R, R*& Current, const Ift1Sheet& S>
inline constexpr Printout<R> Ift1Overprint =
    EditionPages<R, Current, ::Kind::Ift1, S.Form.Points, Ift1Items<R, S>::Pages>::Out;

// Edition 5's printout.
inline constexpr const Printout<TIft1>& Ift1Printout = Ift1Overprint<TIft1, CurrentIft1, Ift1_5Sheet>;
