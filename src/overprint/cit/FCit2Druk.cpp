/*
 * Two constant lists, one per page, pair box numbers with the fields of TCit2, or with a function
 * that makes the text from the record. Edition binds both lists to the current record, the form's
 * kind and its sheet, and its Out becomes Cit2Printout.
 */
#include "CitPrintouts.h"
#include "core/Amounts.h"
#include "overprint/AmountFormat.h"
#include "records/CurrentRecords.h"
#include "sheets/cit/FCit2Captions.h"
#include "sheets/cit/FCit2Wsp.h"

namespace {

using R = TCit2;
using P = PrintItems<R>;

// A count of attached forms as its digits, from the box's left edge; nothing when the
// record does not print it.
template <int R::*Count, unsigned Pole> QString CountText(const R& r) {
    // A count of zero prints as "0" when PrintCheck accepts the position; only a refusal leaves
    // the box empty.
    return r.PrintCheck(Pole) ? QString::number(r.*Count) : QString();
}

constexpr auto Page1 =
    ItemList(std::array{P::Nip3223(1, &R::P1), P::Date(4, &R::P4), P::Date(5, &R::P5), P::Text(6, &R::P6),
                        P::Cross(57, &R::P7_1), P::Cross(58, &R::P7_2), P::Text(8, &R::P8),
                        P::Text(9, &R::P9), P::Text(10, &R::P10), P::Text(11, &R::P11), P::Text(12, &R::P12),
                        P::Text(13, &R::P13), P::Text(14, &R::P14), P::Text(15, &R::P15),
                        P::Text(16, &R::P16), P::Text(17, &R::P17), P::Text(18, &R::P18)},
             AmountsIn<R, Cit2Formats, 19, 30>());

// The amounts go on at 31, right after page 1's last, 30. In CountText the field and the position
// are given separately, so both must be changed together.
constexpr auto Page2 = ItemList(AmountsIn<R, Cit2Formats, 31, 48>(), P::Text(49, &CountText<&R::P49, 49>),
                                P::Text(50, &CountText<&R::P50, 50>), P::Text(51, &CountText<&R::P51, 51>),
                                P::Text(52, &CountText<&R::P52, 52>), P::Text(53, &R::P53),
                                P::Text(54, &R::P54), P::Date(56, &R::P56));

constexpr auto Pages = PagesOf<R>(Page1, Page2);
using Edition = EditionPages<R, CurrentCit2, ::Kind::Cit2, Cit2Wsp, Pages>;

} // namespace

const Printout<TCit2> Cit2Printout = Edition::Out;
