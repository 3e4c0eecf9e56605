#pragma once

// The two pages of the PIT-4 form as every edition overprints them; the editions differ in
// their tables and in the formats of the amounts, which their sheets give. Each page is one
// print job titled "PIT-4 - Strona <n>", with the margins of "P4" and that page; an amount
// prints only when the record's print check says so.
//
// Page 1: the payer's NIP as entered in thirteen boxes (raised to the top edge when the
// margins push it above it), the month and the year, the tax office, the crosses of the
// kind of payer, the name (on its one line, or line under line where the sheet says so),
// the address, then the eight rows of part C and
// their total, in ascending positions. Page 2: the settlements 44 to 53, the explanation of
// position 54 and the names of the person signing.

#include "core/Kinds.h"
#include "overprint/AmountFormat.h"
#include "overprint/OverprintPage.h"
#include "overprint/pit/PitPayerItems.h"
#include "sheets/pit/Pit4Sheet.h"

// S: the edition's sheet (the amounts it overprints in whole zloty, how it writes the payer's
// name).
template <class R, const Pit4Sheet& S> struct Pit4Overprint {
    using P = PrintItems<R>;
    static constexpr const TAmountFormats& Formats = OverprintFormats(S);
    // The box of list k on the form, reaching down to bottom and right to right (millimetres
    // of the sheet's table): the editions place the list's first line apart, in one box.
    static constexpr ListBox BoxTo(int k, float bottom, float right) {
        const TWspPoint at = S.Form.Points.Records()[static_cast<std::size_t>(k - 1)].Point;
        return {0, bottom - at.Y, right - at.X};
    }
    static constexpr auto Name() {
        if constexpr (S.NameLines)
            return P::Lines(8, &R::P8, {1.84f, 14, 170.8f});
        else
            return P::Text(8, &PayerName<R>);
    }

    static constexpr auto Page1 =
        ItemList(P::Spaced13(1, &R::P1).Clamped(), P::TwoDigits(4, &R::Mies), P::Year(5, &R::Rok),
                 P::Text(6, &R::P6), P::Cross(58, &R::P7_1), P::Cross(59, &R::P7_2), Name(), PitAddress9<R>,
                 AmountsIn<R, Formats, 19, 43>());
    static constexpr auto Page2 =
        ItemList(AmountsIn<R, Formats, 44, 53>(), P::Lines(54, &R::P54, BoxTo(54, 153.5f, 198)),
                 P::Texts(55, {&R::P55, &R::P56}));

    static constexpr auto Pages = PagesOf<R>(Page1, Page2);
};

// The overprint of the current record *Current on the form of sheet S.
template <class R, R*& Current, const Pit4Sheet& S>
inline constexpr Printout<R> Pit4Printout =
    EditionPages<R, Current, ::Kind::Pit4, S.Form.Points, Pit4Overprint<R, S>::Pages>::Out;
