#pragma once

// The PCC forms overprinted onto their paper forms, from the current record *Current on the
// form of sheet S, the crosses at the records of their boxes the sheet gives. Each page is one
// print job titled "<symbol> - Strona <n>", with the margins of the kind and that page, and
// every amount prints only when the record's print check says so.

#include "core/Amounts.h"
#include "core/Kinds.h"
#include "overprint/AmountFormat.h"
#include "overprint/OverprintPage.h"
#include "records/CurrentPccCitIft.h"
#include "records/pcc/TPCC2.h"
#include "records/pcc/TPcc1.h"
#include "sheets/pcc/FPcc1Captions.h"
#include "sheets/pcc/FPcc2Captions.h"

// PCC-1, four pages: the bases of part F.1 and the base of a company contract (65) print in
// whole zloty as the sheet says, the rates with up to two decimals, every other amount in zloty
// and grosze.
template <class R, const PccSheet& S> struct Pcc1Items {
    using P = PrintItems<R>;

    // The amount of position k in its format of the sheet's.
    static constexpr auto Amount = [](int k) { return P::Amount(k, FormatOf(S.Formats, k)); };

    // Page 1: the NIPs, the date of the transaction, part A and part B, and part C's kind and
    // name.
    static constexpr auto Page1 = ItemList(
        P::Spaced13(1, &R::P1), P::Spaced13(2, &R::P2), P::Date(5, &R::P5), P::Text(6, &R::P6),
        P::Cross(S.Box(7), &R::P7_1), P::Cross(S.Box(7) + 1, &R::P7_2), P::Lines(8, &R::P8, {0, 11.5f, 180}),
        P::Texts(9, {&R::P9, &R::P10, &R::P11, &R::P12, &R::P13, &R::P14, &R::P15, &R::P16, &R::P17, &R::P18,
                     &R::P19, &R::P20}),
        P::Crosses(S.Box(21), {&R::P21_1, &R::P21_2, &R::P21_3, &R::P21_4, &R::P22_1, &R::P22_2}),
        P::Lines(23, &R::P23, {0, 12, 180}), P::Texts(24, {&R::P24, &R::P25}));

    // Page 2: part C's address, parts D and E, and part F.1 row by row, with the name of the
    // other transaction above row 7 (at the x of position 26, 11 mm below row 6) in its box,
    // left of the row's amounts.
    static constexpr auto Page2 = ItemList(
        P::Texts(26,
                 {&R::P26, &R::P27, &R::P28, &R::P29, &R::P30, &R::P31, &R::P32, &R::P33, &R::P34, &R::P35}),
        P::Crosses(S.Box(36), {&R::P36_1, &R::P36_2, &R::P36_3, &R::P37_1, &R::P37_2, &R::P37_3, &R::P38_1,
                               &R::P38_2, &R::P39_1, &R::P39_2}),
        P::Lines(40, &R::P40, {0, 50.5f, 179}), P::Crosses(S.Box(41), {&R::P41_1, &R::P41_2}),
        // In position order, each with its own format: the bases as the sheet says (whole
        // zloty), the rates as entered (up to two decimals), the taxes with grosze.
        Amount(42), P::Amount(43, FormatRate), Amount(44), Amount(45), P::Amount(46, FormatRate), Amount(47),
        Amount(48), P::Amount(49, FormatRate), Amount(50), Amount(51), P::Amount(52, FormatRate), Amount(53),
        Amount(54), P::Amount(55, FormatRate), Amount(56), Amount(57), P::Amount(58, FormatRate), Amount(59),
        P::Lines(26, &R::P60Opis, {0, 10.5f, 59}).Under(57, 11.0f), Amount(60), P::Amount(61, FormatRate),
        Amount(62), Amount(63));

    static bool AttachedPrinted(const R& r) { return r.PrintCheck(84); }

    // Page 3: part F.2 (a company contract), F.3, the address of part G, the attachments and the
    // taxpayer's statement.
    static constexpr auto Page3 = ItemList(
        P::Crosses(S.Box(64), {&R::P64_1, &R::P64_2, &R::P64_3, &R::P64_4, &R::P64_5, &R::P64_6, &R::P64_7}),
        Amount(65), P::Amounts(66, 74, FormatAmount),
        P::Texts(75, {&R::P75, &R::P76, &R::P77, &R::P78, &R::P79, &R::P80, &R::P81, &R::P82, &R::P83}),
        P::TwoDigits(84, &R::P84).If(AttachedPrinted), P::Texts(85, {&R::P85, &R::P86}),
        P::Date(87, &R::P87));

    // Page 4: the five further statements, first name, surname and date each.
    static constexpr PrintItem<R> Page4[] = {
        P::Text(89, &R::P89),   P::Text(90, &R::P90),   P::Date(91, &R::P91),   P::Text(93, &R::P93),
        P::Text(94, &R::P94),   P::Date(95, &R::P95),   P::Text(97, &R::P97),   P::Text(98, &R::P98),
        P::Date(99, &R::P99),   P::Text(101, &R::P101), P::Text(102, &R::P102), P::Date(103, &R::P103),
        P::Text(105, &R::P105), P::Text(106, &R::P106), P::Date(107, &R::P107),
    };

    static constexpr auto Pages = PagesOf<R>(Page1, Page2, Page3, Page4);
};

// PCC-2, one page: the three amounts always print, in zloty and grosze.
template <class R, const PccSheet& S> struct Pcc2Items {
    using P = PrintItems<R>;

    static constexpr auto Page1 = ItemList(
        P::Spaced13(1, &R::P1), P::Date(4, &R::P4), P::Date(5, &R::P5), P::Text(6, &R::P6),
        P::Cross(S.Box(7), &R::P7_1), P::Cross(S.Box(7) + 1, &R::P7_2),
        // The name, short name and REGON or PESEL; the payer's address, then the notary
        // office's, voivodeship to post office.
        P::Texts(8, {&R::P8, &R::P9, &R::P10}),
        P::Texts(11, {&R::P11, &R::P12, &R::P13, &R::P14, &R::P15, &R::P16, &R::P17, &R::P18, &R::P19}),
        P::Texts(20, {&R::P20, &R::P21, &R::P22, &R::P23, &R::P24, &R::P25, &R::P26, &R::P27, &R::P28}),
        P::Amounts(29, 31, FormatAmount), P::Texts(32, {&R::P32, &R::P33}), P::Date(34, &R::P34));

    static constexpr auto Pages = PagesOf<R>(Page1);
};

template <class R, R*& Current, const PccSheet& S>
inline constexpr Printout<R> Pcc1Overprint =
    EditionPages<R, Current, ::Kind::Pcc1, S.Form.Points, Pcc1Items<R, S>::Pages>::Out;
template <class R, R*& Current, const PccSheet& S>
inline constexpr Printout<R> Pcc2Overprint =
    EditionPages<R, Current, ::Kind::Pcc2, S.Form.Points, Pcc2Items<R, S>::Pages>::Out;

// The printouts of PCC-1 edition 3 and PCC-2 edition 1.
inline constexpr const Printout<TPcc1>& Pcc1Printout = Pcc1Overprint<TPcc1, CurrentPcc1, Pcc1_3Sheet>;
inline constexpr const Printout<TPCC2>& Pcc2Printout = Pcc2Overprint<TPCC2, CurrentPCC2, Pcc2_1Sheet>;
