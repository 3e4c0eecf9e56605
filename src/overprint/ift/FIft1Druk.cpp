/*
 * Page 1 is a written-out table of box numbers and fields, while page 2 is computed at compile
 * time: Page2Of calls Page2Item once per index and keeps the results in that order. Edition then
 * joins both pages with the current record, the kind and the sheet.
 */
#include "IftPrintouts.h"
#include "core/Amounts.h"
#include "records/CurrentRecords.h"
#include "sheets/ift/FIft1Wsp.h"

#include <array>
#include <utility>

namespace {

using R = TIft1;
using P = PrintItems<R>;

constexpr PrintItem<R> Page1[] = {
    P::Spaced13(1, &R::P1), P::Text(2, &R::P2),   P::Date(3, &R::P3),     P::Date(4, &R::P4),
    P::Date(5, &R::P5),     P::Text(6, &R::P6),   P::Cross(76, &R::P7_1), P::Cross(77, &R::P7_2),
    P::Lines(8, &R::P8),    P::Text(9, &R::P9),   P::Text(10, &R::P10),   P::Text(11, &R::P11),
    P::Text(12, &R::P12),   P::Text(13, &R::P13), P::Text(14, &R::P14),   P::Text(15, &R::P15),
    P::Text(16, &R::P16),   P::Text(17, &R::P17), P::Text(18, &R::P18),   P::Text(19, &R::P19),
    P::Text(20, &R::P20),   P::Text(21, &R::P21), P::Text(22, &R::P22),   P::Date(23, &R::P23),
    P::Text(24, &R::P24),   P::Text(25, &R::P25), P::Text(26, &R::P26),   P::Text(27, &R::P27),
    P::Text(28, &R::P28),   P::Text(29, &R::P29), P::Text(30, &R::P30),   P::Text(31, &R::P31),
    P::Text(32, &R::P32),
};

constexpr int FirstAmount = 33, LastAmount = 72;
constexpr std::size_t Amounts = LastAmount - FirstAmount + 1;

// Page 2: the amounts of part D in one pass, position by position (the rates, 35 + 4k,
// with two decimals), then the statement.
constexpr PrintItem<R> Page2Item(std::size_t i) {
    // Index 0 is position 33, in whole zloty; index 2 is 35, and 35 % 4 == 3 gives it two
    // decimals; index 39 is 72, the last amount.
    if (i < Amounts) {
        const int k = FirstAmount + static_cast<int>(i);
        return P::Amount(k, k % 4 == 3 ? FormatAmount : FormatWholeAmount);
    }
    // With 40 amounts, indices 40, 41 and 42 give positions 73, 74 and 75.
    switch (i - Amounts) {
    case 0:
        return P::Text(73, &R::P73);
    case 1:
        return P::Text(74, &R::P74);
    default:
        return P::Date(75, &R::P75);
    }
}

template <std::size_t... I>
constexpr std::array<PrintItem<R>, sizeof...(I)> Page2Of(std::index_sequence<I...>) {
    return {Page2Item(I)...};
}

// The 3 counts the cases of the switch in Page2Item; a larger number would fall into its default
// and print the date of 75 again.
constexpr auto Page2 = Page2Of(std::make_index_sequence<Amounts + 3>());

constexpr auto Pages = PagesOf<R>(Page1, Page2);
using Edition = EditionPages<R, CurrentIft1, ::Kind::Ift1, Ift1Wsp, Pages>;

} // namespace

const Printout<TIft1> Ift1Printout = Edition::Out;
