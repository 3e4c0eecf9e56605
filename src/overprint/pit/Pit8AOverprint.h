#pragma once

// PIT-8A, PIT-11/8B and PIT-13 overprinted onto the two pages of their paper forms, from the
// current record *Current on the form of sheet S, whatever edition is stored. Each page is one
// print job titled "<form> - Strona <n>", with the margins of the form's kind and that page.

#include "PitPayerItems.h"
#include "core/Amounts.h"
#include "overprint/OverprintPage.h"
#include "records/pit/TPit11.h"
#include "records/pit/TPit13.h"
#include "records/pit/TPit8A.h"
#include "sheets/pit/Pit8ASheet.h"

#include <algorithm>

// What each page of the form of record R prints, in print order.
template <class R, const Pit8ASheet& S> struct Pit8AItems;

// PIT-8A. Page 1: the NIP as entered, the period, the office, the kind of payer, the name and
// the address. Page 2: part C in three passes, the amounts the sheet keeps in whole zloty (the
// bases of the tax rows) first, then the taxes and totals in zloty and grosze, then the
// entered rates as typed; then the person signing.
template <const Pit8ASheet& S> struct Pit8AItems<TPit8A, S> {
    using R = TPit8A;
    using P = PrintItems<R>;
    static bool Whole(int pole) { return S.Formats.Whole(pole); }
    static bool IsRate(int pole) {
        return std::ranges::any_of(Pit8ARows, [pole](const Pit8ARow& row) { return row.Rate == pole; });
    }
    static bool WithGrosze(int pole) { return !S.Formats.Whole(pole) && !IsRate(pole); }

    static constexpr auto Page1 =
        ItemList(P::Spaced13(1, &R::P1), P::TwoDigits(4, &R::Mies), P::Year(5, &R::Rok), P::Text(6, &R::P6),
                 P::Cross(S.Boxes, &R::P7_1), P::Cross(S.Boxes + 1, &R::P7_2), P::Text(8, &PayerName<R>),
                 PitAddress9<R>);
    static constexpr PrintItem<R> Page2[] = {
        P::Amounts(19, 48, FormatWholeAmount).Only(&Whole),
        P::Amounts(20, 53, FormatAmount).Only(&WithGrosze),
        P::Amounts(28, 49, FormatRate).Only(&IsRate),
        P::Text(54, &R::P54),
        P::Text(55, &R::P55),
    };
};

// PIT-11/8B. Page 1: the payer (NIP as entered, raised to the top edge when it would fall
// above it), the period, the office, the kind of payer, the name and address; the taxpayer
// (NIP in boxes 3-3-2-2), the address and the boxes of the costs of earning income. Page 2:
// the amounts, the PIT-R boxes and the person signing. The boxes follow each other from the
// sheet's first record.
template <const Pit8ASheet& S> struct Pit8AItems<TPit11, S> {
    using R = TPit11;
    using P = PrintItems<R>;
    static constexpr int B = S.Boxes;

    static constexpr auto Page1 =
        ItemList(P::Spaced13(1, &R::P1).Clamped(), P::Date(4, &R::P4), P::Date(5, &R::P5), P::Text(6, &R::P6),
                 P::Cross(B, &R::P7_1), P::Cross(B + 1, &R::P7_2), P::Text(8, &PayerName<R>), PitAddress9<R>,
                 P::Nip3322(19, &R::P19), P::Texts(20, {&R::P20, &R::P21}), P::Date(22, &R::P22),
                 P::Texts(23, {&R::P23, &R::P24, &R::P25, &R::P26, &R::P27, &R::P28, &R::P29, &R::P30,
                               &R::P31, &R::P32}),
                 P::Cross(B + 2, &R::P33_1), P::Cross(B + 3, &R::P33_2), P::Cross(B + 4, &R::P33_3),
                 P::Cross(B + 5, &R::P33_4));
    static constexpr PrintItem<R> Page2[] = {
        P::Amounts(34, 78, FormatAmount),
        P::Cross(B + 6, &R::P79_1),
        P::Cross(B + 7, &R::P79_2),
        P::Text(80, &R::P80),
        P::Text(81, &R::P81),
    };
};

// PIT-13. Page 1: the NIP in boxes 3-3-2-2, 3.5 mm below the reference corner and so raised
// to the top edge when the margins would put it above; the period, the office, the taxpayer,
// the address and parts C and D. Page 2: the decisions limiting the advance, their amounts,
// the amount to pay and the date of filling.
template <const Pit8ASheet& S> struct Pit8AItems<TPit13, S> {
    using R = TPit13;
    using P = PrintItems<R>;

    static constexpr auto Page1 =
        ItemList(P::Nip3322(1, &R::P1).Clamped(), P::TwoDigits(4, &R::Mies), P::Year(5, &R::Rok),
                 P::Texts(6, {&R::P6, &R::Nazwisko, &R::Imie}), P::Date(9, &R::DataUr),
                 P::Texts(10, {&R::P10, &R::P11, &R::P12, &R::P13, &R::P14, &R::P15, &R::P16, &R::P17,
                               &R::P18, &R::P19}),
                 P::Amounts(20, 36, FormatAmount));
    static constexpr PrintItem<R> Page2[] = {
        P::Lines(37, &R::P37, {3.84f, 10, 82}),
        P::Lines(38, &R::P38, {3.84f, 10, 82}),
        P::Amounts(39, 42, FormatAmount),
        P::Date(43, &R::P43),
    };
};

template <class R, const Pit8ASheet& S>
inline constexpr auto Pit8APrintPages = PagesOf<R>(Pit8AItems<R, S>::Page1, Pit8AItems<R, S>::Page2);

// The overprint of the current record *Current, a form of kind K, on the form of sheet S.
template <class R, R*& Current, std::uint8_t K, const Pit8ASheet& S>
inline constexpr Printout<R> Pit8AOverprint =
    EditionPages<R, Current, K, S.Form.Points, Pit8APrintPages<R, S>>::Out;
