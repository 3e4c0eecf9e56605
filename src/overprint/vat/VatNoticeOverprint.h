#pragma once

// The VAT notices overprinted onto their paper forms, from the current record *Current on the
// form of sheet S, their boxes' crosses at the records the sheet gives. No amounts: texts in
// capitals, the NIP as entered, dates, crosses, and the periods of a month (or quarter) and a
// year.

#include "core/Kinds.h"
#include "overprint/OverprintPage.h"
#include "sheets/vat/VatNoticeSheet.h"

// VAT-R on its two pages: on page 2 four periods, each printed only when both its numbers are
// above 0.
template <class R, const VatNoticeSheet& S> struct VatRItems {
    using P = PrintItems<R>;

    template <auto Miesiac, auto Rok> static bool Given(const R& r) { return r.*Miesiac > 0 && r.*Rok > 0; }
    // The month (or quarter) in two digits at record k, the year 12 mm to its right.
    template <auto Miesiac, auto Rok> static constexpr std::array<PrintItem<R>, 2> Okres(int k) {
        return {P::TwoDigits(k, Miesiac).If(&Given<Miesiac, Rok>),
                P::Year(k, Rok).Beside(12.0f).If(&Given<Miesiac, Rok>)};
    }

    static constexpr auto Page1 =
        ItemList(P::Spaced13(1, &R::P1), P::Crosses(S.BoxesOf(4), {&R::P4_1, &R::P4_2}), P::Text(5, &R::P5),
                 P::Lines(6, &R::P6, {1.84f, 19, 177}), P::Crosses(S.BoxesOf(7), {&R::P7_1, &R::P7_2}),
                 P::Text(8, &R::P8), P::Crosses(S.BoxesOf(9), {&R::P9_1, &R::P9_2, &R::P9_3}),
                 P::Texts(10, {&R::P10, &R::P11, &R::P12}), P::Date(13, &R::P13),
                 P::Texts(14, {&R::P14, &R::P15, &R::P16, &R::P17, &R::P18, &R::P19, &R::P20, &R::P21,
                               &R::P22, &R::P23, &R::P24, &R::P25, &R::P26, &R::P27}));
    static constexpr auto Page2 = ItemList(
        P::Crosses(S.BoxesOf(28), {&R::P28_1, &R::P28_2, &R::P28_3, &R::P28_4}),
        P::Crosses(S.BoxesOf(28, 5), {&R::P28_5, &R::P28_6, &R::P28_7, &R::P28_8, &R::P28_9, &R::P28_10}),
        P::Date(29, &R::P29), P::Crosses(S.BoxesOf(30), {&R::P30_1, &R::P30_2, &R::P30_3}),
        Okres<&R::P31a, &R::P31b>(31), P::Crosses(S.BoxesOf(32), {&R::P32_1, &R::P32_2, &R::P32_3}),
        Okres<&R::P33a, &R::P33b>(33),
        P::Crosses(S.BoxesOf(34), {&R::P34_1, &R::P34_2, &R::P34_3, &R::P34_4}),
        Okres<&R::P35a, &R::P35b>(35),
        P::Crosses(S.BoxesOf(36), {&R::P36_1, &R::P36_2, &R::P36_3, &R::P36_4}),
        Okres<&R::P37a, &R::P37b>(37), P::Crosses(S.BoxesOf(38), {&R::P38_1, &R::P38_2}),
        P::Texts(39, {&R::P39, &R::P40, &R::P41, &R::P42}), P::Date(43, &R::P43));
    static constexpr auto Pages = PagesOf<R>(Page1, Page2);
};

// The attachment VAT-R/UE on its one page: the name in capitals and two dates.
template <class R, const VatNoticeSheet& S> struct VatRUEItems {
    using P = PrintItems<R>;
    static constexpr auto Page1 =
        ItemList(P::Spaced13(1, &R::P1), P::Crosses(S.BoxesOf(2), {&R::P2_1, &R::P2_2}), P::Text(3, &R::P3),
                 P::Crosses(S.BoxesOf(4), {&R::P4_1, &R::P4_2, &R::P4_3, &R::P4_4}), P::Date(5, &R::P5),
                 P::Crosses(S.BoxesOf(6), {&R::P6_1, &R::P6_2, &R::P6_3, &R::P6_4}), P::Date(7, &R::P7),
                 P::Crosses(S.BoxesOf(8), {&R::P8_1, &R::P8_2}));
    static constexpr auto Pages = PagesOf<R>(Page1);
};

// VAT-Z on its one page: the period of the last declaration, its month (or quarter) and its
// year each printed only when given.
template <class R, const VatNoticeSheet& S> struct VatZItems {
    using P = PrintItems<R>;

    static bool MiesiacGiven(const R& r) { return r.P23Mies > 0; }
    static bool RokGiven(const R& r) { return r.P23Rok > 0; }

    static constexpr auto Page1 = ItemList(
        P::Spaced13(1, &R::P1), P::Text(4, &R::P4), P::Crosses(S.BoxesOf(5), {&R::P5_1, &R::P5_2}),
        P::Texts(6, {&R::P6, &R::P7, &R::P8, &R::P9, &R::P10, &R::P11, &R::P12, &R::P13, &R::P14, &R::P15,
                     &R::P16, &R::P17, &R::P18, &R::P19}),
        P::Date(20, &R::P20), P::Crosses(S.BoxesOf(21), {&R::P21_1, &R::P21_2, &R::P21_3, &R::P21_4}),
        P::Text(22, &R::P22),
        // The month (or quarter) at record 23, the year 12.5 mm to its right, each when given.
        P::TwoDigits(23, &R::P23Mies).If(&MiesiacGiven), P::Year(23, &R::P23Rok).Beside(12.5f).If(&RokGiven),
        P::Texts(24, {&R::P24, &R::P25}), P::Date(26, &R::P26));
    static constexpr auto Pages = PagesOf<R>(Page1);
};

// The printout of a notice of kind K whose items Items<R, S> gives.
template <template <class, const VatNoticeSheet&> class Items, std::uint8_t K, class R, R*& Current,
          const VatNoticeSheet& S>
inline constexpr Printout<R> VatNoticeOverprint =
    EditionPages<R, Current, K, S.Form.Points, Items<R, S>::Pages>::Out;

template <class R, R*& Current, const VatNoticeSheet& S>
inline constexpr Printout<R> VatROverprint = VatNoticeOverprint<VatRItems, ::Kind::VatR, R, Current, S>;
template <class R, R*& Current, const VatNoticeSheet& S>
inline constexpr Printout<R> VatRUEOverprint = VatNoticeOverprint<VatRUEItems, ::Kind::VatRUE, R, Current, S>;
template <class R, R*& Current, const VatNoticeSheet& S>
inline constexpr Printout<R> VatZOverprint = VatNoticeOverprint<VatZItems, ::Kind::VatZ, R, Current, S>;
