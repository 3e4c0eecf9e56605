/*
 * Puts the VAT-R/UE attachment on its single page: one constant table ties the fields of
 * CurrentVatRUE to the places in VatRUEWsp, and VatRUEPrintout carries the result.
 */
#include "VatPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/vat/FVatRUEWsp.h"

namespace {

using R = TVatRUE;
using P = PrintItems<R>;

// Positions end at 8, and the boxes of the even positions 2, 4, 6 and 8 follow at records 9 to 20
// in that order.
constexpr PrintItem<R> Page1[] = {
    P::Spaced13(1, &R::P1), P::Cross(9, &R::P2_1),  P::Cross(10, &R::P2_2), P::Text(3, &R::P3),
    P::Cross(11, &R::P4_1), P::Cross(12, &R::P4_2), P::Cross(13, &R::P4_3), P::Cross(14, &R::P4_4),
    P::Date(5, &R::P5),     P::Cross(15, &R::P6_1), P::Cross(16, &R::P6_2), P::Cross(17, &R::P6_3),
    P::Cross(18, &R::P6_4), P::Date(7, &R::P7),     P::Cross(19, &R::P8_1), P::Cross(20, &R::P8_2),
};

constexpr auto Pages = PagesOf<R>(Page1);
using Edition = EditionPages<R, CurrentVatRUE, ::Kind::VatRUE, VatRUEWsp, Pages>;

} // namespace

const Printout<TVatRUE> VatRUEPrintout = Edition::Out;
