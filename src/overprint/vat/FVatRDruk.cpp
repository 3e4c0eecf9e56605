/*
 * Builds the two pages of the VAT-R notice from the current record CurrentVatR. Page 1 is a plain
 * table of single items; page 2 is joined by ItemList from single items, runs of crosses and the
 * pairs made by Okres. Given decides at print time whether such a pair appears, and EditionPages
 * binds both pages to the places in VatRWsp.
 */
#include "VatPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/vat/FVatRWsp.h"

namespace {

using R = TVatR;
using P = PrintItems<R>;

// A period prints only when both its numbers are above 0.
template <int R::*Miesiac, int R::*Rok> bool Given(const R& r) {
    // The fields are template arguments, so each pair gets a plain function whose address fits a
    // constant table. A month of 3 with a year of 0 gives false.
    return r.*Miesiac > 0 && r.*Rok > 0;
}

// The month (or quarter) in two digits at record k, the year 12 mm to its right.
template <int R::*Miesiac, int R::*Rok> constexpr std::array<PrintItem<R>, 2> Okres(int k) {
    // Both items carry the same condition, so a period prints whole or not at all. They share
    // record k, and only the shift keeps the year off the month.
    return {P::TwoDigits(k, Miesiac).If(&Given<Miesiac, Rok>),
            P::Year(k, Rok).Beside(12.0f).If(&Given<Miesiac, Rok>)};
}

// Positions end at 43, so the boxes start at 44: position 4 has 44 and 45, position 7 has 46 and
// 47, position 9 has 48 to 50.
constexpr PrintItem<R> Page1[] = {
    P::Spaced13(1, &R::P1), P::Cross(44, &R::P4_1), P::Cross(45, &R::P4_2), P::Text(5, &R::P5),
    P::Lines(6, &R::P6),    P::Cross(46, &R::P7_1), P::Cross(47, &R::P7_2), P::Text(8, &R::P8),
    P::Cross(48, &R::P9_1), P::Cross(49, &R::P9_2), P::Cross(50, &R::P9_3), P::Text(10, &R::P10),
    P::Text(11, &R::P11),   P::Text(12, &R::P12),   P::Date(13, &R::P13),   P::Text(14, &R::P14),
    P::Text(15, &R::P15),   P::Text(16, &R::P16),   P::Text(17, &R::P17),   P::Text(18, &R::P18),
    P::Text(19, &R::P19),   P::Text(20, &R::P20),   P::Text(21, &R::P21),   P::Text(22, &R::P22),
    P::Text(23, &R::P23),   P::Text(24, &R::P24),   P::Text(25, &R::P25),   P::Text(26, &R::P26),
    P::Text(27, &R::P27),
};

// Crosses numbers its boxes without gaps, so position 28 needs two runs to step over record 55.
// The later runs follow on from 62 to 77.
constexpr auto Page2 = ItemList(
    // Position 28: boxes 1 to 4 at records 51 to 54, boxes 5 to 10 at 56 to 61.
    P::Crosses(51, {&R::P28_1, &R::P28_2, &R::P28_3, &R::P28_4}),
    P::Crosses(56, {&R::P28_5, &R::P28_6, &R::P28_7, &R::P28_8, &R::P28_9, &R::P28_10}), P::Date(29, &R::P29),
    P::Crosses(62, {&R::P30_1, &R::P30_2, &R::P30_3}), Okres<&R::P31a, &R::P31b>(31),
    P::Crosses(65, {&R::P32_1, &R::P32_2, &R::P32_3}), Okres<&R::P33a, &R::P33b>(33),
    P::Crosses(68, {&R::P34_1, &R::P34_2, &R::P34_3, &R::P34_4}), Okres<&R::P35a, &R::P35b>(35),
    P::Crosses(72, {&R::P36_1, &R::P36_2, &R::P36_3, &R::P36_4}), Okres<&R::P37a, &R::P37b>(37),
    P::Crosses(76, {&R::P38_1, &R::P38_2}), P::Texts(39, {&R::P39, &R::P40, &R::P41, &R::P42}),
    P::Date(43, &R::P43));

constexpr auto Pages = PagesOf<R>(Page1, Page2);
using Edition = EditionPages<R, CurrentVatR, ::Kind::VatR, VatRWsp, Pages>;

} // namespace

const Printout<TVatR> VatRPrintout = Edition::Out;
