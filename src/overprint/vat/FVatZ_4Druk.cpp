/*
 * Prints edition 4 of the VAT-Z notice on its single page: one constant table ties the fields of
 * CurrentVatZ_4 to the places in VatZ_4Wsp, and two conditions are tested against the record at
 * print time.
 */
#include "VatPrintouts.h"
#include "sheets/vat/FVatZ_4Wsp.h"
#include "records/CurrentRecords.h"

namespace {

using R = TVatZ_4;
using P = PrintItems<R>;

// Month and year are tested apart, so a month of 0 with a year above 0 still prints the year
// alone.
bool MiesiacGiven(const R& r) {
    return r.P23Mies > 0;
}
bool RokGiven(const R& r) {
    return r.P23Rok > 0;
}

// Positions end at 26, so the boxes follow from there: position 5 at records 27 and 28, position
// 21 at 29 to 32.
constexpr auto Page1 = ItemList(
    P::Spaced13(1, &R::P1), P::Text(4, &R::P4), P::Cross(27, &R::P5_1), P::Cross(28, &R::P5_2),
    P::Texts(6, {&R::P6, &R::P7, &R::P8, &R::P9, &R::P10, &R::P11, &R::P12, &R::P13, &R::P14, &R::P15,
                 &R::P16, &R::P17, &R::P18, &R::P19}),
    P::Date(20, &R::P20), P::Cross(29, &R::P21_1), P::Cross(30, &R::P21_2), P::Cross(31, &R::P21_3),
    P::Cross(32, &R::P21_4), P::Text(22, &R::P22),
    // The month (or quarter) at record 23, the year 12.5 mm to its right, each when given.
    P::TwoDigits(23, &R::P23Mies).If(&MiesiacGiven), P::Year(23, &R::P23Rok).Beside(12.5f).If(&RokGiven),
    P::Texts(24, {&R::P24, &R::P25}), P::Date(26, &R::P26));

constexpr auto Pages = PagesOf<R>(Page1);
using Edition = EditionPages<R, CurrentVatZ_4, ::Kind::VatZ, VatZ_4Wsp, Pages>;

} // namespace

const Printout<TVatZ_4> VatZ_4Printout = Edition::Out;
