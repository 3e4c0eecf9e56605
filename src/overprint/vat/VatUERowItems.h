#pragma once

// The counterparty rows of VAT-UE and its sheets as overprint items: for each row, in row
// order, its country code in the code's boxes, its VAT number, and a cross when the
// transaction is triangular; the amounts print after the rows, as one run over the
// positions of the rows' amounts (every position whose remainder by 4 is 3).

#include "core/Amounts.h"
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

inline QString WholeAmount(Currency amount) {
    return FormatWholeAmount(amount);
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

// The amounts of rows From to To.
template <class R, int First, int From, int To> constexpr PrintItem<R> AmountItems() {
    return PrintItems<R>::Amounts(First + 2 + 4 * From, First + 2 + 4 * To, &WholeAmount).Only(&RowAmount);
}

} // namespace vat_ue_items
