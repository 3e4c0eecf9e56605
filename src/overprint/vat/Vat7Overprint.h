#pragma once

// VAT-7 overprinted onto the two pages of its paper form, from the current record *Current on
// the form of sheet S. Every amount prints in its sheet's format (whole zloty), on its box's
// right edge, when the record's print check says so: page 1 up to the last before the carried
// surplus, page 2 from it up to part F, and after part F up to the requests. The boxes'
// crosses are at the records the sheet gives; part F's squares, the requests' boxes, the
// declarant's names, telephone and date are the record's (R::Czynnosci ...).

#include "core/Amounts.h"
#include "core/Kinds.h"
#include "overprint/AmountFormat.h"
#include "overprint/OverprintPage.h"
#include "sheets/vat/Vat7Sheet.h"

#include <array>

template <class R, const Vat7Sheet& S> struct Vat7Items {
    using P = PrintItems<R>;

    // The amounts between part F and the requests, where the form has any.
    static constexpr int AfterF = S.Squares.back().Pole + 1;
    static constexpr auto AmountsAfterF = [] {
        if constexpr (AfterF < S.Requests)
            return AmountsIn<R, S.Formats, AfterF, S.Requests - 1>();
        else
            return std::array<PrintItem<R>, 0>{};
    }();
    // Part F's squares: its position's boxes, or one square each at its own point.
    static constexpr int SquaresAt = S.Squares[0].Box ? S.BoxesOf(S.Squares[0].Pole) : S.Squares[0].Pole;

    static constexpr auto Page1 = ItemList(
        P::Spaced13(1, &R::P1), P::TwoDigits(4, &R::Mies), P::Year(5, &R::Rok), P::Text(6, &R::P6),
        P::Crosses(S.BoxesOf(7), {&R::P7_1, &R::P7_2}), P::Crosses(S.BoxesOf(8), {&R::P8_1, &R::P8_2}),
        P::Texts(9, {&R::P9, &R::P10, &R::P11, &R::P12, &R::P13, &R::P14, &R::P15, &R::P16, &R::P17, &R::P18,
                     &R::P19}),
        AmountsIn<R, S.Formats, 20, S.Input - 1>());
    static constexpr auto Page2 = ItemList(
        AmountsIn<R, S.Formats, S.Input, S.Squares[0].Pole - 1>(), P::Crosses(SquaresAt, R::Czynnosci),
        AmountsAfterF, P::Crosses(S.BoxesOf(S.Requests), R::Wnioski), P::Texts(S.Requests + 2, R::Podpis),
        P::Text(S.Requests + 5, R::Telefon), P::Date(S.Requests + 6, R::Data));
    static constexpr auto Pages = PagesOf<R>(Page1, Page2);
};

template <class R, R*& Current, const Vat7Sheet& S>
inline constexpr Printout<R> Vat7Overprint =
    EditionPages<R, Current, ::Kind::Vat7, S.Form.Points, Vat7Items<R, S>::Pages>::Out;
