#pragma once

// Page 1 of the PIT-5 form, alike in every edition and at the same places: the taxpayer's
// NIP in its boxes grouped 3-3-2-2, the month and, 15 mm to its right, the year, the tax
// office, the taxpayer and the address, and the income and tax of positions 19 to 33.

#include "core/Amounts.h"
#include "overprint/OverprintPage.h"

template <class R> struct Pit5Page1 {
    using P = PrintItems<R>;
    static constexpr PrintItem<R> Items[] = {
        P::Nip3322(1, &R::P1),  P::TwoDigits(4, &R::Mies), P::Year(4, &R::Rok).Beside(15),
        P::Text(5, &R::P5),     P::Text(6, &R::Nazwisko),  P::Text(7, &R::Imie),
        P::Date(8, &R::DataUr), P::Text(9, &R::P9),        P::Text(10, &R::P10),
        P::Text(11, &R::P11),   P::Text(12, &R::P12),      P::Text(13, &R::P13),
        P::Text(14, &R::P14),   P::Text(15, &R::P15),      P::Text(16, &R::P16),
        P::Text(17, &R::P17),   P::Text(18, &R::P18),      P::Amounts(19, 33, FormatAmount),
    };
};
