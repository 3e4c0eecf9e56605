#pragma once

// The notice VAT-Z overprinted onto its one-page paper form, from the current record *Current
// on the form of sheet S. No amounts: texts in capitals, the NIP as entered, two dates, the
// crosses of positions 5 and 21, and the period of the last declaration, its month (or
// quarter) and its year each printed only when given.

#include "core/Kinds.h"
#include "overprint/OverprintPage.h"
#include "sheets/vat/VatZSheet.h"

template <class R, const VatZSheet& S> struct VatZItems {
    using P = PrintItems<R>;

    static bool MiesiacGiven(const R& r) { return r.P23Mies > 0; }
    static bool RokGiven(const R& r) { return r.P23Rok > 0; }

    static constexpr auto Page1 = ItemList(
        P::Spaced13(1, &R::P1), P::Text(4, &R::P4), P::Cross(S.KindOfTaxpayer, &R::P5_1),
        P::Cross(S.KindOfTaxpayer + 1, &R::P5_2),
        P::Texts(6, {&R::P6, &R::P7, &R::P8, &R::P9, &R::P10, &R::P11, &R::P12, &R::P13, &R::P14, &R::P15,
                     &R::P16, &R::P17, &R::P18, &R::P19}),
        P::Date(20, &R::P20), P::Cross(S.Reason, &R::P21_1), P::Cross(S.Reason + 1, &R::P21_2),
        P::Cross(S.Reason + 2, &R::P21_3), P::Cross(S.Reason + 3, &R::P21_4), P::Text(22, &R::P22),
        // The month (or quarter) at record 23, the year 12.5 mm to its right, each when given.
        P::TwoDigits(23, &R::P23Mies).If(&MiesiacGiven), P::Year(23, &R::P23Rok).Beside(12.5f).If(&RokGiven),
        P::Texts(24, {&R::P24, &R::P25}), P::Date(26, &R::P26));
    static constexpr auto Pages = PagesOf<R>(Page1);
};

template <class R, R*& Current, const VatZSheet& S>
inline constexpr Printout<R> VatZOverprint =
    EditionPages<R, Current, ::Kind::VatZ, S.Form.Points, VatZItems<R, S>::Pages>::Out;
