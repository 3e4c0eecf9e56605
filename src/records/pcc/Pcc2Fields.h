#pragma once

// The field table of the declaration PCC-2, one builder for its editions.

#include "records/HeaderFields.h"
#include "records/pcc/Pcc2Form.h"

namespace pcc2_fields {

// The payer's address is kept in the header row, the notary office's in the value table of
// texts; neither has a country.
template <class R>
constexpr header_fields::AddressParts<R, 9> AdresPlatnika = {&R::P11, &R::P12, &R::P13, &R::P14, &R::P15,
                                                             &R::P16, &R::P17, &R::P18, &R::P19};
template <class R>
constexpr header_fields::AddressParts<R, 9> AdresKancelarii = {&R::P20, &R::P21, &R::P22, &R::P23, &R::P24,
                                                               &R::P25, &R::P26, &R::P27, &R::P28};

} // namespace pcc2_fields

template <class R> constexpr auto Pcc2Fields() {
    using F = FieldsOf<R>;

    const std::array Naglowek = {
        F::Header("NIP", &R::P1, "P1"),       F::Header("ODDNIA", &R::P4, "P4"),
        F::Header("DODNIA", &R::P5, "P5"),    F::Header("URZAD", &R::P6, "P6"),
        F::Check(7, 1, &R::P7_1).Exclusive(), F::Check(7, 2, &R::P7_2).Exclusive(),
        F::Header("NAZWA", &R::P8, "P8"),     F::Header("NAZWASKR", &R::P9, "P9"),
    };

    const std::array Kancelaria = {
        F::Text(10, &R::P10),
        F::Amount(29, &R::P29).Entered().PrintAlways(),
        F::Amount(30, &R::P30).Entered().PrintAlways(),
        F::Amount(31, &R::P31).NotStored().PrintAlways(),
    };

    // A person's surname, first name and birth date only compose the name of a new declaration.
    return table_parts::Join(
        Naglowek, header_fields::Person<R>([](auto f) { return f.NotStored().NotLoaded().Keep(); }),
        header_fields::Address(11, pcc2_fields::AdresPlatnika<R>), Kancelaria,
        header_fields::AddressTexts(20, pcc2_fields::AdresKancelarii<R>),
        header_fields::Signer<R>(32, &R::P32, &R::P33, 34, &R::P34));
}
