#include "PccPrintouts.h"
#include "core/Amounts.h"
#include "core/Kinds.h"
#include "records/CurrentRecords.h"
#include "sheets/pcc/FPcc1Wsp.h"

namespace {

using R = TPcc1;
using P = PrintItems<R>;

// Page 1: the NIPs, the date of the transaction, part A and part B, and part C's kind and
// name.
constexpr auto Page1 =
    ItemList(P::Spaced13(1, &R::P1), P::Spaced13(2, &R::P2), P::Date(5, &R::P5), P::Text(6, &R::P6),
             P::Cross(108, &R::P7_1), P::Cross(109, &R::P7_2), P::Lines(8, &R::P8),
             P::Texts(9, {&R::P9, &R::P10, &R::P11, &R::P12, &R::P13, &R::P14, &R::P15, &R::P16, &R::P17,
                          &R::P18, &R::P19, &R::P20}),
             P::Crosses(110, {&R::P21_1, &R::P21_2, &R::P21_3, &R::P21_4, &R::P22_1, &R::P22_2}),
             P::Lines(23, &R::P23), P::Texts(24, {&R::P24, &R::P25}));

// Page 2: part C's address, parts D and E, and part F.1 row by row, with the name of the
// other transaction above row 7 (at the x of position 26, 11 mm below row 6).
constexpr auto Page2 = ItemList(
    P::Texts(26, {&R::P26, &R::P27, &R::P28, &R::P29, &R::P30, &R::P31, &R::P32, &R::P33, &R::P34, &R::P35}),
    P::Crosses(116, {&R::P36_1, &R::P36_2, &R::P36_3, &R::P37_1, &R::P37_2, &R::P37_3, &R::P38_1, &R::P38_2,
                     &R::P39_1, &R::P39_2}),
    P::Lines(40, &R::P40), P::Crosses(126, {&R::P41_1, &R::P41_2}),
    // In position order, each with its own format: the bases in whole zloty, the rates as
    // entered (up to two decimals), the taxes with grosze.
    P::Amount(42, FormatWholeAmountPcc1), P::Amount(43, FormatRate), P::Amount(44, FormatAmount),
    P::Amount(45, FormatWholeAmountPcc1), P::Amount(46, FormatRate), P::Amount(47, FormatAmount),
    P::Amount(48, FormatWholeAmountPcc1), P::Amount(49, FormatRate), P::Amount(50, FormatAmount),
    P::Amount(51, FormatWholeAmountPcc1), P::Amount(52, FormatRate), P::Amount(53, FormatAmount),
    P::Amount(54, FormatWholeAmountPcc1), P::Amount(55, FormatRate), P::Amount(56, FormatAmount),
    P::Amount(57, FormatWholeAmountPcc1), P::Amount(58, FormatRate), P::Amount(59, FormatAmount),
    P::Lines(26, &R::P60Opis).Under(57, 11.0f), P::Amount(60, FormatWholeAmountPcc1),
    P::Amount(61, FormatRate), P::Amount(62, FormatAmount), P::Amount(63, FormatAmount));

bool AttachedPrinted(const R& r) {
    return r.PrintCheck(84);
}

// Page 3: part F.2 (a company contract), F.3, the address of part G, the attachments and the
// taxpayer's statement.
constexpr auto Page3 = ItemList(
    P::Crosses(129, {&R::P64_1, &R::P64_2, &R::P64_3, &R::P64_4, &R::P64_5, &R::P64_6, &R::P64_7}),
    P::Amount(65, FormatWholeAmountPcc1), P::Amounts(66, 74, FormatAmount),
    P::Texts(75, {&R::P75, &R::P76, &R::P77, &R::P78, &R::P79, &R::P80, &R::P81, &R::P82, &R::P83}),
    P::TwoDigits(84, &R::P84).If(AttachedPrinted), P::Texts(85, {&R::P85, &R::P86}), P::Date(87, &R::P87));

// Page 4: the five further statements, first name, surname and date each.
constexpr PrintItem<R> Page4[] = {
    P::Text(89, &R::P89),   P::Text(90, &R::P90),   P::Date(91, &R::P91),   P::Text(93, &R::P93),
    P::Text(94, &R::P94),   P::Date(95, &R::P95),   P::Text(97, &R::P97),   P::Text(98, &R::P98),
    P::Date(99, &R::P99),   P::Text(101, &R::P101), P::Text(102, &R::P102), P::Date(103, &R::P103),
    P::Text(105, &R::P105), P::Text(106, &R::P106), P::Date(107, &R::P107),
};

constexpr auto Pages = PagesOf<R>(Page1, Page2, Page3, Page4);
using Edition = EditionPages<R, CurrentPcc1, ::Kind::Pcc1, Pcc1Wsp, Pages>;

} // namespace

QString FormatWholeAmountPcc1(Currency amount) {
    return FormatWholeAmount(amount);
}

const Printout<TPcc1> Pcc1Printout = Edition::Out;
