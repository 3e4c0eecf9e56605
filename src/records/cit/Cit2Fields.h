#pragma once

// The field table of the CIT-2 form, one builder for its editions.

#include "records/HeaderFields.h"
#include "records/cit/Cit2Form.h"

template <class R> constexpr auto Cit2Fields() {
    using F = FieldsOf<R>;
    constexpr Currency MaxRate = Currency::FromZloty(99);

    const std::array Naglowek = {
        F::Header("NIP", &R::P1, "P1"),
        F::Header("ODDNIA", &R::P4, "P4").NotStored(),
        F::Header("DODNIA", &R::P5, "P5").NotStored(),
        F::Header("URZAD", &R::P6, "P6"),
        F::Check(7, 1, &R::P7_1).Exclusive(),
        F::Check(7, 2, &R::P7_2).Exclusive(),
        F::Header("NAZWA", &R::P8, "P8"),
    };

    const std::array Kwoty = {
        F::Amount(19).Entered().PrintNonZero(),
        F::Amount(20).Entered().PrintNonZero(),
        F::Amount(21).Entered().PrintNonZero(),
        F::Amount(22).NotStored().PrintNonZero(),
        F::Amount(23).NotStored().PrintNonZero(),
        F::Amount(24).Entered().PrintNonZero(),
        F::Amount(25).NotStored().PrintNonZero(),
        F::Amount(26).NotStored().PrintNonZero(),
        F::Amount(27).Entered().PrintNonZero(),
        F::Amount(28).Entered().PrintNonZero(),
        F::Amount(29).Entered().PrintNonZero(),
        F::Amount(30).NotStored().PrintNonZero(),
        F::Amount(31).Entered().PrintNonZero(),
        F::Amount(32).Entered().PrintNonZero(),
        F::Amount(33).NotStored().PrintNonZero(),
        F::Amount(34).NotStored().PrintAlways(),
        F::Amount(35).NotStored().PrintAlways(),
        F::Amount(36).Limit(MaxRate).Rounded(2).PrintNonZero(),
        F::Amount(37).NotStored().PrintAlways(),
        F::Amount(38).Entered().PrintNonZero(),
        F::Amount(39).NotStored().PrintAlways(),
        F::Amount(40).Cut().PrintAlways(),
        F::Amount(41).NotStored().PrintAlways(),
        // Stored for the next month's advances, and computed again after a load.
        F::Amount(42).NotLoaded().PrintAlways(),
        F::Amount(43).Cut().PrintNonZero(),
        F::Amount(44).NotStored().PrintAlways(),
        F::Amount(45).Cut().PrintNonZero(),
        F::Amount(46).NotStored().PrintNonZero(),
        F::Amount(47).Cut().PrintNonZero(),
        F::Amount(48).Entered().PrintNonZero(),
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
