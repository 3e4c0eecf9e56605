#pragma once

// VAT-UE and its sheets (VAT-UE/A, VAT-UE/B) overprinted onto the two pages of their paper
// forms, from the current record *Current on the form of sheet S. The counterparty rows print,
// for each row, in row order, its country code in the code's boxes, its VAT number, and a
// cross when the transaction is triangular; the amounts print after the rows, as one run over
// the positions of the rows' amounts (every position whose remainder by 4 is 3), in whole
// zloty as the sheet's formats say, ending at their box's right edge, when the record's print
// check says so; texts print uncut, in capitals.

#include "core/Amounts.h"
#include "core/Kinds.h"
#include "overprint/AmountFormat.h"
#include "overprint/OverprintPage.h"
#include "sheets/vat/VatUESheet.h"

#include <array>
#include <cstddef>
#include <utility>

namespace vat_ue_items {

template <class R, int K> QString Kod(const R& r) {
    return r.Wiersze[K].Kod;
}
template <class R, int K> QString Numer(const R& r) {
    return r.Wiersze[K].Numer;
}
template <class R, int K> bool Trojstronna(const R& r) {
    return r.Wiersze[K].Trojstronna;
}

// The quarter as its digits.
template <class R> QString Kwartal(const R& r) {
    return QString::number(r.Mies);
}

// The row amounts among the positions of a run.
constexpr bool RowAmount(int k) {
    return k % 4 == 3;
}

// Row J's country code, VAT number and triangular cross, of a record whose row k begins at
// First + 4k.
template <class R, int First, int J> constexpr std::array<PrintItem<R>, 3> Row() {
    using P = PrintItems<R>;
    return {P::Spaced(First + 4 * J, &Kod<R, J>), P::Text(First + 1 + 4 * J, &Numer<R, J>),
            P::Cross(First + 3 + 4 * J, &Trojstronna<R, J>)};
}

// Rows From to To, in row order.
template <class R, int First, int From, int To> constexpr auto RowItems() {
    return []<int... J>(std::integer_sequence<int, J...>) {
        return ItemList(Row<R, First, From + J>()...);
    }
    (std::make_integer_sequence<int, To - From + 1>());
}

// Whether the amounts of rows From to To share one format of the sheet's.
template <int First, int From, int To> constexpr bool OneFormat(const TAmountFormats& formats) {
    for (int k = From; k <= To; ++k)
        if (formats.Whole(First + 2 + 4 * k) != formats.Whole(First + 2 + 4 * From))
            return false;
    return true;
}

// The amounts of rows From to To, in their format of the sheet's.
template <class R, int First, int From, int To, const TAmountFormats& Formats>
constexpr PrintItem<R> AmountItems() {
    static_assert(OneFormat<First, From, To>(Formats), "the rows of one run print their amounts alike");
    return PrintItems<R>::Amounts(First + 2 + 4 * From, First + 2 + 4 * To,
                                  FormatOf(Formats, First + 2 + 4 * From))
        .Only(&RowAmount);
}

} // namespace vat_ue_items

// VAT-UE: page 1 the header and part C rows 1 to 10; page 2 part C rows 11 and 12, part D,
// the counts of attached sheets and the person signing.
template <class R, const VatUESheet& S> struct VatUEItems {
    using P = PrintItems<R>;

    static bool WithSheetsA(const R& r) { return r.P19 > 0; }
    static bool WithSheetsB(const R& r) { return r.P20 > 0; }

    static constexpr auto Page1 =
        ItemList(P::Spaced13(1, &R::P1), P::Text(4, &vat_ue_items::Kwartal<R>), P::Year(5, &R::Rok),
                 P::Text(6, &R::P6), P::Crosses(S.BoxesOf(7), {&R::P7_1, &R::P7_2}),
                 P::Lines(8, &R::P8, {0.34f, 14, 177.47f}),
                 P::Texts(9, {&R::P9, &R::P10, &R::P11, &R::P12, &R::P13, &R::P14, &R::P15, &R::P16, &R::P17,
                              &R::P18}),
                 vat_ue_items::RowItems<R, R::PierwszyWiersz, 0, 9>(),
                 std::array{vat_ue_items::AmountItems<R, R::PierwszyWiersz, 0, 9, S.Formats>()});
    static constexpr auto Page2 =
        ItemList(vat_ue_items::RowItems<R, R::PierwszyWiersz, 10, 20>(),
                 P::TwoDigits(19, &R::P19).If(&WithSheetsA), P::TwoDigits(20, &R::P20).If(&WithSheetsB),
                 P::Texts(21, {&R::P21, &R::P22, &R::P23}), P::Date(24, &R::P24),
                 std::array{vat_ue_items::AmountItems<R, R::PierwszyWiersz, 10, 20, S.Formats>()});
    static constexpr auto Pages = PagesOf<R>(Page1, Page2);
};

// A sheet: page 1 the header (the main declaration's NIP, name and kind of taxpayer, the
// period and the sheet's number) and rows 1 to 21, page 2 rows 22 to 53 and nothing else.
template <class R, const VatUESheet& S> struct VatUESheetItems {
    using P = PrintItems<R>;

    // The sheet's number in its two boxes: "0" in front of a single digit.
    static QString NumerZalacznika(const R& r) {
        const QString n = QString::number(r.P6);
        return n.size() == 1 ? QLatin1Char('0') + n : n;
    }

    static constexpr auto Page1 = ItemList(
        P::Spaced13(1, &R::P1), P::Text(4, &vat_ue_items::Kwartal<R>), P::Year(5, &R::Rok),
        P::Spaced(6, &NumerZalacznika), P::Crosses(S.BoxesOf(7), {&R::P7_1, &R::P7_2}),
        P::Lines(8, &R::P8, {0, 12.9f, 177.47f}), vat_ue_items::RowItems<R, R::PierwszyWiersz, 0, 20>(),
        std::array{vat_ue_items::AmountItems<R, R::PierwszyWiersz, 0, 20, S.Formats>()});
    static constexpr auto Page2 =
        ItemList(vat_ue_items::RowItems<R, R::PierwszyWiersz, 21, 52>(),
                 std::array{vat_ue_items::AmountItems<R, R::PierwszyWiersz, 21, 52, S.Formats>()});
    static constexpr auto Pages = PagesOf<R>(Page1, Page2);
};

template <class R, R*& Current, const VatUESheet& S>
inline constexpr Printout<R> VatUEOverprint =
    EditionPages<R, Current, ::Kind::VatUE, S.Form.Points, VatUEItems<R, S>::Pages>::Out;
// A sheet of kind K (VAT-UE/A or VAT-UE/B).
template <std::uint8_t K, class R, R*& Current, const VatUESheet& S>
inline constexpr Printout<R> VatUESheetOverprint =
    EditionPages<R, Current, K, S.Form.Points, VatUESheetItems<R, S>::Pages>::Out;
