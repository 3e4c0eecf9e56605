#pragma once

// The counterparty rows of VAT-UE and its sheets as overprint items: for each row, in row
// order, its country code in the code's boxes, its VAT number, and a cross when the
// transaction is triangular; the amounts print after the rows, as one run over the
// positions of the rows' amounts (every position whose remainder by 4 is 3).

#include "core/Amounts.h"
#include "overprint/AmountFormat.h"
#include "overprint/OverprintPage.h"

#include <array>
#include <cstddef>
#include <utility>

namespace vat_ue_items {

template <class R, int K> QString Kod(const R& r) {
    return r.Wiersze[K].Kod;
}
template <class R, int K> QString Numer(const R& r) {
    return r.Wiersze[K].Numer;
}
template <class R, int K> bool Trojstronna(const R& r) {
    return r.Wiersze[K].Trojstronna;
}

// The quarter as its digits.
template <class R> QString Kwartal(const R& r) {
    return QString::number(r.Mies);
}

// The row amounts among the positions of a run.
constexpr bool RowAmount(int k) {
    return k % 4 == 3;
}

// Rows From to From + sizeof...(J) - 1 of a record whose row k begins at First + 4k.
template <class R, int First, int From, std::size_t... J>
constexpr std::array<PrintItem<R>, 3 * sizeof...(J)> Rows(std::index_sequence<J...>) {
    using P = PrintItems<R>;
    constexpr int n = static_cast<int>(sizeof...(J));
    std::array<PrintItem<R>, 3 * n> items{};
    std::size_t i = 0;
    (((items[i++] = P::Spaced(First + 4 * (From + static_cast<int>(J)), &Kod<R, From + static_cast<int>(J)>)),
      (items[i++] =
           P::Text(First + 1 + 4 * (From + static_cast<int>(J)), &Numer<R, From + static_cast<int>(J)>)),
      (items[i++] = P::Cross(First + 3 + 4 * (From + static_cast<int>(J)),
                             &Trojstronna<R, From + static_cast<int>(J)>))),
     ...);
    return items;
}

template <class R, int First, int From, int To> constexpr auto RowItems() {
    return Rows<R, First, From>(std::make_index_sequence<static_cast<std::size_t>(To - From + 1)>());
}

// Whether the amounts of rows From to To share one format of the sheet's.
template <int First, int From, int To> constexpr bool OneFormat(const TAmountFormats& formats) {
    for (int k = From; k <= To; ++k)
        if (formats.Whole(First + 2 + 4 * k) != formats.Whole(First + 2 + 4 * From))
            return false;
    return true;
}

// The amounts of rows From to To, in their format of the sheet's.
template <class R, int First, int From, int To, const TAmountFormats& Formats>
constexpr PrintItem<R> AmountItems() {
    static_assert(OneFormat<First, From, To>(Formats), "the rows of one run print their amounts alike");
    return PrintItems<R>::Amounts(First + 2 + 4 * From, First + 2 + 4 * To,
                                  FormatOf(Formats, First + 2 + 4 * From))
        .Only(&RowAmount);
}

} // namespace vat_ue_items
