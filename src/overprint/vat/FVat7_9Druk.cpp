/*
 * Lays out edition 9 of VAT-7 as two constant item tables and binds them to CurrentVat7_9 and the
 * places in Vat7_9Wsp. The kind is the plain Vat7 one, while the record type and the numbering are
 * this edition's own. Vat7_9Printout carries the finished pages.
 */
#include "VatPrintouts.h"
#include "core/Amounts.h"
#include "records/CurrentRecords.h"
#include "sheets/vat/FVat7_9Wsp.h"

namespace {

using R = TVat7_9;
using P = PrintItems<R>;

// The form's positions end at 70, so the boxes of positions 7 and 8 take records 71 to 74 and page
// 2 goes on from 75.
constexpr PrintItem<R> Page1[] = {
    P::Spaced13(1, &R::P1), P::TwoDigits(4, &R::Mies),
    P::Year(5, &R::Rok),    P::Text(6, &R::P6),
    P::Cross(71, &R::P7_1), P::Cross(72, &R::P7_2),
    P::Cross(73, &R::P8_1), P::Cross(74, &R::P8_2),
    P::Text(9, &R::P9),     P::Text(10, &R::P10),
    P::Text(11, &R::P11),   P::Text(12, &R::P12),
    P::Text(13, &R::P13),   P::Text(14, &R::P14),
    P::Text(15, &R::P15),   P::Text(16, &R::P16),
    P::Text(17, &R::P17),   P::Text(18, &R::P18),
    P::Text(19, &R::P19),   P::Amounts(20, 41, FormatWholeAmountVat7_9),
};

// Positions 60 to 63 are one box each and print at their own numbers; positions 64 and 65 have two
// boxes each, at records 75 to 78.
constexpr auto Page2 = ItemList(P::Amounts(42, 59, FormatWholeAmountVat7_9),
                                P::Crosses(60, {&R::P60, &R::P61, &R::P62, &R::P63}),
                                P::Crosses(75, {&R::P64_1, &R::P64_2, &R::P65_1, &R::P65_2}),
                                P::Texts(66, {&R::P66, &R::P67}), P::Text(69, &R::P69), P::Date(70, &R::P70));

// The order of the arguments is the order of the pages.
constexpr auto Pages = PagesOf<R>(Page1, Page2);
using Edition = EditionPages<R, CurrentVat7_9, ::Kind::Vat7, Vat7_9Wsp, Pages>;

} // namespace

QString FormatWholeAmountVat7_9(Currency amount) {
    return FormatWholeAmount(amount);
}

const Printout<TVat7_9> Vat7_9Printout = Edition::Out;
