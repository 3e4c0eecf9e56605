#pragma once

// The field table of the information IFT-1/IFT-1R, one builder for its editions.

#include "records/AmountPlaces.h"
#include "records/HeaderFields.h"
#include "records/ift/Ift1Form.h"

namespace ift1_fields {

// Every position of row `Row` (from 1) prints while the row is used.
template <class R, int Row> bool RowPrinted(const R& r) {
    return r.RowUsed(Row);
}
template <class R>
constexpr bool (*RowPrints[R::Wierszy])(const R&) = {
    &RowPrinted<R, 1>, &RowPrinted<R, 2>, &RowPrinted<R, 3>, &RowPrinted<R, 4>, &RowPrinted<R, 5>,
    &RowPrinted<R, 6>, &RowPrinted<R, 7>, &RowPrinted<R, 8>, &RowPrinted<R, 9>, &RowPrinted<R, 10>};

// A rate is taken below 100 %.
constexpr Currency RateLimit = Currency::FromRaw(100 * Currency::Scale - 1);

// One row of part D: exempt and taxable income in whole zloty, the rate to the grosz, and
// the tax, computed and not stored; all four print while the row is used, 0 included, and
// none of them while it is not.
template <class R> constexpr std::array<FieldEntry<R>, 4> Row(int k) {
    using F = FieldsOf<R>;
    const int b = 33 + 4 * k;
    const auto used = RowPrints<R>[k];
    const auto income = [](int pole) { return InPlacesOf(F::Amount(pole).Rounded(2), R::Sheet.Formats); };
    return {income(b).PrintIf(used), income(b + 1).PrintIf(used),
            F::Amount(b + 2).Rounded(2).Limit(RateLimit).PrintIf(used),
            F::Amount(b + 3).NotStored().PrintIf(used)};
}

} // namespace ift1_fields

template <class R> constexpr auto Ift1Fields() {
    using F = FieldsOf<R>;

    const std::array Naglowek = {
        F::Header("NIP", &R::P1, "P1"),
        F::Text(2, &R::P2),
        F::Date(3, &R::P3),
        F::Header("ODDNIA", &R::P4, "P4"),
        F::Header("DODNIA", &R::P5, "P5"),
        F::Header("URZAD", &R::P6, "P6"),
        F::Check(7, 1, &R::P7_1).Exclusive(),
        F::Check(7, 2, &R::P7_2).Exclusive(),
        F::Header("NAZWAMEM", &R::P8, "P8"),
    };

    const std::array Odbiorca = {
        F::Text(19, &R::P19), F::Text(20, &R::P20), F::Text(21, &R::P21), F::Text(22, &R::P22),
        F::Date(23, &R::P23), F::Text(24, &R::P24), F::Text(25, &R::P25), F::Text(26, &R::P26),
        F::Text(27, &R::P27), F::Text(28, &R::P28), F::Text(29, &R::P29), F::Text(30, &R::P30),
        F::Text(31, &R::P31), F::Text(32, &R::P32),
    };

    return table_parts::Join(Naglowek,
                             header_fields::Person<R>([](auto f) { return f.Keep().PersonOnlyColumn(); }),
                             header_fields::Address(9, header_fields::P9ToP18<R>), Odbiorca,
                             header_fields::Signer<R>(73, &R::P73, &R::P74, 75, &R::P75),
                             table_parts::RowFields<FieldEntry<R>, R::Wierszy, 4>(ift1_fields::Row<R>));
}
