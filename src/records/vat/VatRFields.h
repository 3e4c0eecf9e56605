#pragma once

// The field table of the VAT-R notice, one builder for its editions: texts, box groups, dates
// and the four periods, each kept as one text by the record itself.

#include "records/HeaderFields.h"
#include "records/vat/VatRForm.h"

namespace vatr {

// The address of part C, country to post office.
template <class R>
constexpr header_fields::AddressParts<R, 10> Adres = {&R::P14, &R::P15, &R::P16, &R::P17, &R::P18,
                                                      &R::P19, &R::P20, &R::P21, &R::P22, &R::P23};

template <class R> constexpr auto Fields() {
    using F = FieldsOf<R>;
    const std::array Nip = {F::Header("NIP", &R::P1, "P1")};

    const std::array Podmiot = {
        F::Header("NAZWA", &R::P10, "P10").Keep(),
        F::Header("NAZWASKR", &R::P11, "P11").Keep(),
        F::Check(4, 1, &R::P4_1).Exclusive(),
        F::Check(4, 2, &R::P4_2).Exclusive(),
        F::Header("URZAD", &R::P5, "P5"),
        F::Memo(6, &R::P6),
        F::Check(7, 1, &R::P7_1).Exclusive(),
        F::Check(7, 2, &R::P7_2).Exclusive(),
        F::Text(8, &R::P8),
        F::Check(9, 1, &R::P9_1).Exclusive(),
        F::Check(9, 2, &R::P9_2).Exclusive(),
        F::Check(9, 3, &R::P9_3).Exclusive(),
        F::Text(12, &R::P12),
        F::Date(13, &R::P13),
    };

    const std::array Informacje = {
        F::Text(24, &R::P24),
        F::Text(25, &R::P25),
        F::Text(26, &R::P26),
        F::Text(27, &R::P27),
        F::Check(28, 1, &R::P28_1),
        F::Check(28, 2, &R::P28_2),
        F::Check(28, 3, &R::P28_3),
        F::Check(28, 4, &R::P28_4),
        F::Check(28, 5, &R::P28_5),
        F::Check(28, 6, &R::P28_6),
        F::Check(28, 7, &R::P28_7),
        F::Check(28, 8, &R::P28_8),
        F::Check(28, 9, &R::P28_9),
        F::Check(28, 10, &R::P28_10),
        F::Date(29, &R::P29),
        F::Check(30, 1, &R::P30_1).Exclusive(),
        F::Check(30, 2, &R::P30_2).Exclusive(),
        F::Check(30, 3, &R::P30_3).Exclusive(),
        // Each period pair is kept as one text, written and read by the record itself.
        F::Count(31, &R::P31a).As("P31a").AlsoAs("P31Mies").NotStored().NotLoaded(),
        F::Count(31, &R::P31b).As("P31b").AlsoAs("P31Rok").NotStored().NotLoaded(),
        F::Check(32, 1, &R::P32_1).Exclusive(),
        F::Check(32, 2, &R::P32_2).Exclusive(),
        F::Check(32, 3, &R::P32_3).Exclusive(),
        F::Count(33, &R::P33a).As("P33a").AlsoAs("P33Mies").NotStored().NotLoaded(),
        F::Count(33, &R::P33b).As("P33b").AlsoAs("P33Rok").NotStored().NotLoaded(),
        F::Check(34, 1, &R::P34_1).Exclusive(),
        F::Check(34, 2, &R::P34_2).Exclusive(),
        F::Check(34, 3, &R::P34_3).Exclusive(),
        F::Check(34, 4, &R::P34_4).Exclusive(),
        F::Count(35, &R::P35a).As("P35a").AlsoAs("P35Mies").NotStored().NotLoaded(),
        F::Count(35, &R::P35b).As("P35b").AlsoAs("P35Rok").NotStored().NotLoaded(),
        F::Check(36, 1, &R::P36_1).Exclusive(),
        F::Check(36, 2, &R::P36_2).Exclusive(),
        F::Check(36, 3, &R::P36_3).Exclusive(),
        F::Check(36, 4, &R::P36_4).Exclusive(),
        F::Count(37, &R::P37a).As("P37a").AlsoAs("P37Mies").NotStored().NotLoaded(),
        F::Count(37, &R::P37b).As("P37b").AlsoAs("P37Rok").NotStored().NotLoaded(),
        F::Check(38, 1, &R::P38_1).Exclusive(),
        F::Check(38, 2, &R::P38_2).Exclusive(),
        // The first name is read from the header row, the surname from the value table of texts.
        F::Header("IMIE_DEKL", &R::P39, "P39"),
        F::Text(40, &R::P40),
        F::Text(41, &R::P41),
        F::Text(42, &R::P42),
        F::Date(43, &R::P43),
    };

    // Loading always sets the name members, so Clear leaves them.
    return table_parts::Join(Nip,
                             header_fields::Person<R>([](auto f) { return f.Keep().PersonOnlyColumn(); }),
                             Podmiot, header_fields::Address(14, Adres<R>), Informacje);
}

} // namespace vatr
