#pragma once

// Page 1 of the PIT-5 form, alike in every edition and at the same places: the taxpayer's
// NIP in its boxes grouped 3-3-2-2, the month and, 15 mm to its right, the year, the tax
// office, the taxpayer and the address, and the income and tax of positions 19 to 33.

#include "core/Amounts.h"
#include "overprint/OverprintPage.h"
#include "overprint/pit/PitPayerItems.h"

template <class R> struct Pit5Page1 {
    using P = PrintItems<R>;
    static constexpr auto Items =
        ItemList(P::Nip3322(1, &R::P1), P::TwoDigits(4, &R::Mies), P::Year(4, &R::Rok).Beside(15),
                 P::Texts(5, {&R::P5, &R::Nazwisko, &R::Imie}), P::Date(8, &R::DataUr), PitAddress9<R>,
                 P::Amounts(19, 33, FormatAmount));
};
