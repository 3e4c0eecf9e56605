#pragma once

// The field table of the declaration PCC-1, one builder for its editions.

#include "records/AmountPlaces.h"
#include "records/HeaderFields.h"
#include "records/pcc/Pcc1Form.h"

namespace pcc1_fields {

// Part B's address is kept in the header row; part C's and part G's in the value table of texts.
template <class R>
constexpr header_fields::AddressParts<R, 10> AdresB = {&R::P11, &R::P12, &R::P13, &R::P14, &R::P15,
                                                       &R::P16, &R::P17, &R::P18, &R::P19, &R::P20};
template <class R>
constexpr header_fields::AddressParts<R, 10> AdresC = {&R::P26, &R::P27, &R::P28, &R::P29, &R::P30,
                                                       &R::P31, &R::P32, &R::P33, &R::P34, &R::P35};
template <class R>
constexpr header_fields::AddressParts<R, 9> AdresG = {&R::P75, &R::P76, &R::P77, &R::P78, &R::P79,
                                                      &R::P80, &R::P81, &R::P82, &R::P83};

// One row of part F.1: the base, the rate up to 100 % and the tax, computed and not
// stored; all three are printed when the base or the rate is given.
template <class R> constexpr std::array<FieldEntry<R>, 3> Row(int k) {
    using F = FieldsOf<R>;
    const int b = 42 + 3 * k;
    return {InPlacesOf(F::Amount(b).Rounded(2), R::Sheet.Formats).PrintWith(b + 1),
            F::Amount(b + 1).Limit(Currency::FromZloty(100)).Rounded(2).PrintWith(b),
            F::Amount(b + 2).NotStored().PrintWith(b, b + 1)};
}

} // namespace pcc1_fields

template <class R> constexpr auto Pcc1Fields() {
    using F = FieldsOf<R>;

    const std::array Nip = {F::Header("NIP", &R::P1, "P1")};

    const std::array CzescB = {
        F::Text(2, &R::P2),
        F::Date(5, &R::P5),
        F::Header("URZAD", &R::P6, "P6"),
        F::Check(7, 1, &R::P7_1).Exclusive(),
        F::Check(7, 2, &R::P7_2).Exclusive(),
        F::Header("NAZWAMEM", &R::P8, "P8"),
        F::Text(9, &R::P9),
        F::Text(10, &R::P10),
    };

    const std::array CzescCdoG = {
        F::Check(21, 1, &R::P21_1).Exclusive(),
        F::Check(21, 2, &R::P21_2).Exclusive(),
        F::Check(21, 3, &R::P21_3).Exclusive(),
        F::Check(21, 4, &R::P21_4).Exclusive(),
        F::Check(22, 1, &R::P22_1).Exclusive(),
        F::Check(22, 2, &R::P22_2).Exclusive(),
        F::Memo(23, &R::P23),
        F::Text(24, &R::P24),
        F::Text(25, &R::P25),
        F::Check(36, 1, &R::P36_1).Exclusive(),
        F::Check(36, 2, &R::P36_2).Exclusive(),
        F::Check(36, 3, &R::P36_3).Exclusive(),
        F::Check(37, 1, &R::P37_1).Exclusive(),
        F::Check(37, 2, &R::P37_2).Exclusive(),
        F::Check(37, 3, &R::P37_3).Exclusive(),
        F::Check(38, 1, &R::P38_1).Exclusive(),
        F::Check(38, 2, &R::P38_2).Exclusive(),
        F::Check(39, 1, &R::P39_1).Exclusive(),
        F::Check(39, 2, &R::P39_2).Exclusive(),
        F::Memo(40, &R::P40),
        F::Check(41, 1, &R::P41_1).Exclusive(),
        F::Check(41, 2, &R::P41_2).Exclusive(),
        // The amount of position 60 is the base of row 7; its name is "P60Opis" (the printouts: "P60a").
        F::Memo(60, &R::P60Opis).As("P60Opis").AlsoAs("P60a"),
        F::Amount(63).NotStored().PrintIf([](const R& r) { return r.HasPodatek(); }),
        F::Check(64, 1, &R::P64_1).Exclusive(),
        F::Check(64, 2, &R::P64_2).Exclusive(),
        F::Check(64, 3, &R::P64_3).Exclusive(),
        F::Check(64, 4, &R::P64_4).Exclusive(),
        F::Check(64, 5, &R::P64_5).Exclusive(),
        F::Check(64, 6, &R::P64_6).Exclusive(),
        F::Check(64, 7, &R::P64_7).Exclusive(),
        InPlacesOf(F::Amount(65).Rounded(2), R::Sheet.Formats).PrintNonZero(),
        F::Amount(66).Entered().PrintNonZero(),
        F::Amount(67).Entered().PrintNonZero(),
        F::Amount(68).Entered().PrintNonZero(),
        F::Amount(69).Entered().PrintNonZero(),
        F::Amount(70).Entered().PrintNonZero(),
        F::Amount(71).NotStored().PrintNonZero(),
        // The base and tax of a company contract are printed, 0 included, when part F.2 is used.
        F::Amount(72).NotStored().PrintIf([](const R& r) { return r.HasUmowaSpolki(); }),
        F::Amount(73).Rounded(1).PrintIf([](const R& r) { return r.HasUmowaSpolki(); }),
        F::Amount(74).NotStored().PrintAlways(),
        F::Count(84, &R::P84).PrintNonZero(),
    };

    const std::array Oswiadczenia = {
        F::Text(89, &R::P89),   F::Text(90, &R::P90),   F::Date(91, &R::P91),   F::Text(93, &R::P93),
        F::Text(94, &R::P94),   F::Date(95, &R::P95),   F::Text(97, &R::P97),   F::Text(98, &R::P98),
        F::Date(99, &R::P99),   F::Text(101, &R::P101), F::Text(102, &R::P102), F::Date(103, &R::P103),
        F::Text(105, &R::P105), F::Text(106, &R::P106), F::Date(107, &R::P107),
    };

    return table_parts::Join(Nip,
                             header_fields::Person<R>([](auto f) { return f.Keep().PersonOnlyColumn(); }),
                             CzescB, header_fields::Address(11, pcc1_fields::AdresB<R>), CzescCdoG,
                             header_fields::AddressTexts(26, pcc1_fields::AdresC<R>),
                             header_fields::AddressTexts(75, pcc1_fields::AdresG<R>),
                             header_fields::Signer<R>(85, &R::P85, &R::P86, 87, &R::P87), Oswiadczenia,
                             table_parts::RowFields<FieldEntry<R>, R::Wierszy, 3>(pcc1_fields::Row<R>));
}
