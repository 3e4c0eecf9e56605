#pragma once

// The CIT-2 declaration overprinted onto the two pages of its paper form, from the current
// record *Current on the form of sheet S: page 1 carries parts A to D.1, page 2 parts D.2 to
// I. Amounts end at their box's right edge, with two decimals or in whole zloty as the
// sheet has them, the rate 36 as typed; the counts of attachments begin at their box.

#include "core/Kinds.h"
#include "overprint/AmountFormat.h"
#include "overprint/OverprintPage.h"
#include "records/CurrentPccCitIft.h"
#include "records/cit/TCit2.h"
#include "sheets/cit/FCit2Captions.h"

template <class R, const Cit2Sheet& S> struct Cit2Items {
    using P = PrintItems<R>;

    // A count of attached forms as its digits, from the box's left edge; nothing when the
    // record does not print it.
    template <auto Count, unsigned Pole> static QString CountText(const R& r) {
        return r.PrintCheck(Pole) ? QString::number(r.*Count) : QString();
    }

    static constexpr auto Page1 = ItemList(
        std::array{P::Nip3223(1, &R::P1), P::Date(4, &R::P4), P::Date(5, &R::P5), P::Text(6, &R::P6),
                   P::Cross(S.Purpose, &R::P7_1), P::Cross(S.Purpose + 1, &R::P7_2), P::Text(8, &R::P8)},
        P::Texts(9,
                 {&R::P9, &R::P10, &R::P11, &R::P12, &R::P13, &R::P14, &R::P15, &R::P16, &R::P17, &R::P18}),
        AmountsIn<R, S.Formats, 19, 30>());
    static constexpr auto Page2 = ItemList(
        AmountsIn<R, S.Formats, 31, 35>(), P::Amount(36, FormatRate), AmountsIn<R, S.Formats, 37, 48>(),
        P::Text(49, &CountText<&R::P49, 49>), P::Text(50, &CountText<&R::P50, 50>),
        P::Text(51, &CountText<&R::P51, 51>), P::Text(52, &CountText<&R::P52, 52>), P::Text(53, &R::P53),
        P::Text(54, &R::P54), P::Date(56, &R::P56));
    static constexpr auto Pages = PagesOf<R>(Page1, Page2);
};

template <class R, R*& Current, const Cit2Sheet& S>
inline constexpr Printout<R> Cit2Overprint =
    EditionPages<R, Current, ::Kind::Cit2, S.Form.Points, Cit2Items<R, S>::Pages>::Out;

// Edition 16's printout.
inline constexpr const Printout<TCit2>& Cit2Printout = Cit2Overprint<TCit2, CurrentCit2, Cit2_16Sheet>;
