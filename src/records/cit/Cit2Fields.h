/*
 * Builds, as a constant expression, the table that ties each CIT-2 position to a member or amount
 * slot of the edition R and to its rules for storing, loading and printing. Header entries come
 * first, then the address, then the amounts, counts and closing texts, in the order of the form.
 * Clearing and saving the record work from this table.
 */
#pragma once

// The field table of the CIT-2 form, one builder for its editions.

#include "records/AmountPlaces.h"
#include "records/HeaderFields.h"
#include "records/cit/Cit2Form.h"

// An entered amount is taken in the places its edition's sheet prints it.
template <class R> constexpr auto Cit2Fields() {
    using F = FieldsOf<R>;
    // Used for most amounts the clerk types; computed positions call F::Amount directly and take
    // no places from the sheet.
    const auto entered = [](int pole) { return InPlacesOf(F::Amount(pole), R::Sheet.Formats); };
    // Caps position 36, which is a percentage rate with two decimals, not a sum of money.
    constexpr Currency MaxRate = Currency::FromZloty(99);

    // The period dates P4 and P5 are marked NotStored because WriteHeaderExtra writes them, and
    // only on insert.
    const std::array Naglowek = {
        F::Header("NIP", &R::P1, "P1"),
        F::Header("ODDNIA", &R::P4, "P4").NotStored(),
        F::Header("DODNIA", &R::P5, "P5").NotStored(),
        F::Header("URZAD", &R::P6, "P6"),
        F::Check(7, 1, &R::P7_1).Exclusive(),
        F::Check(7, 2, &R::P7_2).Exclusive(),
        F::Header("NAZWA", &R::P8, "P8"),
    };

    // Positions 19 to 48 follow without a gap, matching the form's AmountSlots<19, 48>. NotStored
    // belongs on computed results only; an entered amount marked so would not be saved.
    const std::array Kwoty = {
        entered(19).PrintNonZero(),
        entered(20).PrintNonZero(),
        entered(21).PrintNonZero(),
        F::Amount(22).NotStored().PrintNonZero(),
        F::Amount(23).NotStored().PrintNonZero(),
        entered(24).PrintNonZero(),
        F::Amount(25).NotStored().PrintNonZero(),
        F::Amount(26).NotStored().PrintNonZero(),
        entered(27).PrintNonZero(),
        entered(28).PrintNonZero(),
        entered(29).PrintNonZero(),
        F::Amount(30).NotStored().PrintNonZero(),
        entered(31).PrintNonZero(),
        entered(32).PrintNonZero(),
        F::Amount(33).NotStored().PrintNonZero(),
        F::Amount(34).NotStored().PrintAlways(),
        F::Amount(35).NotStored().PrintAlways(),
        F::Amount(36).Limit(MaxRate).Rounded(2).PrintNonZero(),
        F::Amount(37).NotStored().PrintAlways(),
        entered(38).PrintNonZero(),
        F::Amount(39).NotStored().PrintAlways(),
        entered(40).PrintAlways(),
        F::Amount(41).NotStored().PrintAlways(),
        // Stored for the next month's advances, and computed again after a load.
        F::Amount(42).NotLoaded().PrintAlways(),
        entered(43).PrintNonZero(),
        F::Amount(44).NotStored().PrintAlways(),
        entered(45).PrintNonZero(),
        F::Amount(46).NotStored().PrintNonZero(),
        entered(47).PrintNonZero(),
        entered(48).PrintNonZero(),
        F::Count(49, &R::P49).PrintNonZero(),
        F::Count(50, &R::P50).PrintNonZero(),
        F::Count(51, &R::P51).PrintNonZero(),
        F::Count(52, &R::P52).PrintNonZero(),
        F::Text(53, &R::P53),
        F::Text(54, &R::P54),
        F::Header("DATA_DEKL", &R::P56, "P56"),
    };

    return table_parts::Join(Naglowek, header_fields::Address(9, header_fields::P9ToP18<R>), Kwoty);
}
