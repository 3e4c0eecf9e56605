#pragma once

// Builders of the edition-4 NIP overprint lists. The forms print long runs of positions and
// of boxes, each at a record of its own; the attachments keep their repeated blocks in
// slots by position rather than in named members. So a run is built from position numbers
// and each item reaches its member by position through the record's field table (by
// reference, so that what an item prints can be matched with the member it belongs to):
//
//     Texts<R, 27, 36>()          positions 27 to 36 through PrintText, each at its own record
//     Crosses<R, 21, 8, 15>(136)  boxes 8 to 15 of position 21 at records 136 to 143
//
// Lists are joined with nip::Concat.

#include "core/Amounts.h"
#include "overprint/OverprintPage.h"
#include "records/nip/NipRecord.h"

#include <array>
#include <utility>

namespace nip4 {

template <class R, int K> const QString& TextOf(const R& r) {
    return nip::Text(r, K);
}
// The text of position K without its "-" characters: a NIP printed digit by digit.
template <class R, int K> QString NoDashes(const R& r) {
    return RemoveDashes(nip::Text(r, K));
}
template <class R, int K> const QStringList& LinesOf(const R& r) {
    return nip::At<QStringList>(r, K);
}
template <class R, int K> const QDate& DateOf(const R& r) {
    return nip::Date(r, K);
}
template <class R, int K, int Box> const bool& BoxOf(const R& r) {
    return nip::At<bool>(r, K, Box);
}
// A count of attached forms prints only when there is one.
template <class R, auto Count> bool Positive(const R& r) {
    return r.*Count > 0;
}

// One item of operation op at record K, reading position K.
template <class R, int K> constexpr PrintItem<R> One(PrintOp op) {
    using P = PrintItems<R>;
    switch (op) {
    case PrintOp::Date:
        return P::Of(op, K, &DateOf<R, K>);
    case PrintOp::Lines:
        return P::Of(op, K, &LinesOf<R, K>);
    default:
        return P::Of(op, K, &TextOf<R, K>);
    }
}

// Positions First to Last, each through op at its own record.
template <class R, int First, int Last> constexpr auto Run(PrintOp op) {
    return [op]<int... I>(std::integer_sequence<int, I...>) {
        return std::array<PrintItem<R>, sizeof...(I)>{One<R, First + I>(op)...};
    }
    (std::make_integer_sequence<int, Last - First + 1>{});
}

template <class R, int First, int Last> constexpr auto Texts() {
    return Run<R, First, Last>(PrintOp::Text);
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

// A single item as a list of one, to stand among runs in nip::Concat.
template <class R> constexpr std::array<PrintItem<R>, 1> Item(const PrintItem<R>& item) {
    return {item};
}

} // namespace nip4
