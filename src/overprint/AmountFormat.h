#pragma once

// The overprint's amounts in the formats of their edition's sheet (sheets/AmountFormats.h):
// whole zloty where the sheet says so, else zloty and grosze.

#include "OverprintPage.h"
#include "core/Amounts.h"
#include "sheets/AmountFormats.h"

#include <array>
#include <utility>

using AmountFormatter = QString (*)(Currency);

constexpr AmountFormatter FormatOf(const TAmountFormats& formats, int k) {
    return formats.Whole(k) ? FormatWholeAmount : FormatAmount;
}

namespace overprint {

template <class R, const TAmountFormats& Formats, int First, std::size_t... I>
constexpr std::array<PrintItem<R>, sizeof...(I)> AmountsIn(std::index_sequence<I...>) {
    return {PrintItems<R>::Amount(First + static_cast<int>(I),
                                  FormatOf(Formats, First + static_cast<int>(I)))...};
}

} // namespace overprint

// Positions First to Last, each at its own record and in its own format of Formats.
template <class R, const TAmountFormats& Formats, int First, int Last> constexpr auto AmountsIn() {
    return overprint::AmountsIn<R, Formats, First>(std::make_index_sequence<Last - First + 1>());
}
