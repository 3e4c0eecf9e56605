#pragma once

// The three pages of the PIT-5L form, alike in editions 1, 2 and 3: the same positions at
// the same places (the editions' tables differ only in the place of the period). They
// differ in the amounts of page 2 that the later editions keep in whole zloty: `Base` is
// the format of the base of the tax (27), `Whole` that of the advances (31 to 33) and of
// the limitation and the amount to pay (36 to 42). Every other amount prints in zloty and
// grosze, the shares of part H too; every amount only when the record's print check says so.
//
// Page 1: the taxpayer's NIP in its boxes grouped 3-3-2-2, the month and, 15 mm to its
// right, the year, the tax office, the taxpayer, the address, and parts C and D.
// Page 2: parts E to G with the numbers and dates of the tax office's decisions.
// Page 3: part H, four rows of NIP as entered, REGON, full name, place and amounts, then
// the counts of attached forms of part I.

#include "core/Amounts.h"
#include "overprint/OverprintPage.h"
#include "overprint/pit/PitPayerItems.h"

#include <span>

template <class R, QString (*Base)(Currency), QString (*Whole)(Currency)> struct Pit5LPrintItems {
    using P = PrintItems<R>;

    static constexpr auto Page1 =
        ItemList(P::Nip3322(1, &R::P1), P::TwoDigits(4, &R::Mies), P::Year(4, &R::Rok).Beside(15),
                 P::Texts(5, {&R::P5, &R::Nazwisko, &R::Imie}), P::Date(8, &R::DataUr), PitAddress9<R>,
                 P::Amounts(19, 24, FormatAmount));

    static constexpr PrintItem<R> Page2[] = {
        P::Amounts(25, 26, FormatAmount), P::Amount(27, Base),   P::Amounts(28, 30, FormatAmount),
        P::Amounts(31, 33, Whole),        P::Lines(34, &R::P34), P::Lines(35, &R::P35),
        P::Amounts(36, 42, Whole),
    };

    static constexpr auto Page3 =
        ItemList(PartnerRow<R>(43, &R::P43, &R::P44, &R::P45, &R::P46),
                 PartnerRow<R>(52, &R::P52, &R::P53, &R::P54, &R::P55),
                 PartnerRow<R>(61, &R::P61, &R::P62, &R::P63, &R::P64),
                 PartnerRow<R>(70, &R::P70, &R::P71, &R::P72, &R::P73), P::Count(79, &R::P79),
                 P::Count(80, &R::P80), P::Count(81, &R::P81));

    static constexpr auto Pages = PagesOf<R>(Page1, Page2, Page3);
};
