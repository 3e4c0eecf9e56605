#pragma once

// What the NIP overprint lists of both editions build alike. The records keep some positions
// in named members and the repeated blocks in slots by position; an item reaches its value by
// position through the record's field table, as a reference to the member or slot itself, so
// that what an item prints can be matched with the value it belongs to.

#include "overprint/OverprintPage.h"
#include "records/nip/NipRecord.h"

#include <array>
#include <utility>

namespace nipprint {

template <class R, int K, int Box = 0> const QString& TextOf(const R& r) {
    return nip::At<QString>(r, K, Box);
}
template <class R, int K> const QStringList& LinesOf(const R& r) {
    return nip::At<QStringList>(r, K);
}
template <class R, int K> const QDate& DateOf(const R& r) {
    return nip::At<QDate>(r, K);
}
template <class R, int K, int Box> const bool& BoxOf(const R& r) {
    return nip::At<bool>(r, K, Box);
}

// One item of operation op at record K, reading position K.
template <class R, int K> constexpr PrintItem<R> One(PrintOp op) {
    using P = PrintItems<R>;
    switch (op) {
    case PrintOp::Date:
        return P::Of(op, K, &DateOf<R, K>);
    default:
        return P::Of(op, K, &TextOf<R, K>);
    }
}

// The list of position K at its record, in its box on the form.
template <class R, int K> constexpr PrintItem<R> Lines(ListBox box) {
    return PrintItems<R>::Lines(K, &LinesOf<R, K>, box);
}

// Positions First to Last, each through PrintText at its own record; upcased: in capitals
// whatever the case mode.
template <class R, int First, int Last> constexpr auto Texts(bool upcased = false) {
    return [upcased]<int... I>(std::integer_sequence<int, I...>) {
        return std::array<PrintItem<R>, sizeof...(I)>{
            One<R, First + I>(PrintOp::Text).With(&PrintItem<R>::Upper, upcased)...};
    }
    (std::make_integer_sequence<int, Last - First + 1>{});
}

// Boxes FirstBox to LastBox of position K, each through PrintCross when set, at the records
// from `entry` on.
template <class R, int K, int FirstBox, int LastBox> constexpr auto Crosses(int entry) {
    return [entry]<int... I>(std::integer_sequence<int, I...>) {
        return std::array<PrintItem<R>, sizeof...(I)>{
            PrintItems<R>::Cross(entry + I, &BoxOf<R, K, FirstBox + I>)...};
    }
    (std::make_integer_sequence<int, LastBox - FirstBox + 1>{});
}

} // namespace nipprint
