#pragma once

// The three pages of the PIT-5L form, alike in editions 1, 2 and 3: the same positions at
// the same places (the editions' tables differ only in the place of the period). They
// differ in the amounts of page 2 that the later editions keep in whole zloty, as each
// edition's sheet says (`Formats`); the shares of part H print in zloty and grosze; every
// amount only when the record's print check says so. An edition's printout is made from its
// record, its current record and its sheet alone (Pit5LPrintout).
//
// Page 1: the taxpayer's NIP in its boxes grouped 3-3-2-2, the month and, 15 mm to its
// right, the year, the tax office, the taxpayer, the address, and parts C and D.
// Page 2: parts E to G with the numbers and dates of the tax office's decisions.
// Page 3: part H, four rows of NIP as entered, REGON, full name, place and amounts, then
// the counts of attached forms of part I.

#include "core/Amounts.h"
#include "core/Kinds.h"
#include "overprint/AmountFormat.h"
#include "overprint/OverprintPage.h"
#include "overprint/pit/PitPayerItems.h"
#include "sheets/pit/Pit5LSheet.h"

#include <span>

template <class R, const TAmountFormats& Formats> struct Pit5LPrintItems {
    using P = PrintItems<R>;

    static constexpr auto Page1 =
        ItemList(P::Nip3322(1, &R::P1), P::TwoDigits(4, &R::Mies), P::Year(4, &R::Rok).Beside(15),
                 P::Texts(5, {&R::P5, &R::Nazwisko, &R::Imie}), P::Date(8, &R::DataUr), PitAddress9<R>,
                 AmountsIn<R, Formats, 19, 24>());

    static constexpr auto Page2 =
        ItemList(AmountsIn<R, Formats, 25, 33>(), P::Lines(34, &R::P34, {0, 18.5f, 83.98f}),
                 P::Lines(35, &R::P35, {0, 18.5f, 87.97f}), AmountsIn<R, Formats, 36, 42>());

    static constexpr auto Page3 =
        ItemList(PartnerRow<R>(43, &R::P43, &R::P44, &R::P45, &R::P46),
                 PartnerRow<R>(52, &R::P52, &R::P53, &R::P54, &R::P55),
                 PartnerRow<R>(61, &R::P61, &R::P62, &R::P63, &R::P64),
                 PartnerRow<R>(70, &R::P70, &R::P71, &R::P72, &R::P73), P::Count(79, &R::P79),
                 P::Count(80, &R::P80), P::Count(81, &R::P81));

    static constexpr auto Pages = PagesOf<R>(Page1, Page2, Page3);
};

// The PIT-5L declaration of the edition whose sheet is S overprinted onto the three pages of
// its paper form, from the current record Current. Each page is one print job titled
// "PIT-5L - Strona <n>", with the margins of "P5L" and that page.
template <class R, R*& Current, const Pit5LSheet& S>
inline constexpr Printout<R> Pit5LPrintout =
    EditionPages<R, Current, ::Kind::Pit5L, S.Form.Points,
                 Pit5LPrintItems<R, OverprintFormats(S)>::Pages>::Out;
