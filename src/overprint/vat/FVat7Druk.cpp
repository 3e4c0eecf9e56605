/*
 * Turns the current VAT-7 record into two printed pages by way of constant tables. An entry ties a
 * field of TVat7 to a numbered record of the form; PagesOf joins the tables, and EditionPages adds
 * CurrentVat7, the kind and the places in Vat7Wsp. Amounts are formatted by FormatWholeAmountVat7.
 */
#include "VatPrintouts.h"
#include "core/Amounts.h"
#include "records/CurrentRecords.h"
#include "sheets/vat/FVat7Wsp.h"

namespace {

using R = TVat7;
using P = PrintItems<R>;

// Boxes have records of their own after the last position, 65: those of position 7 are 66 and 67,
// those of position 8 are 68 and 69.
constexpr PrintItem<R> Page1[] = {
    P::Spaced13(1, &R::P1), P::TwoDigits(4, &R::Mies),
    P::Year(5, &R::Rok),    P::Text(6, &R::P6),
    P::Cross(66, &R::P7_1), P::Cross(67, &R::P7_2),
    P::Cross(68, &R::P8_1), P::Cross(69, &R::P8_2),
    P::Text(9, &R::P9),     P::Text(10, &R::P10),
    P::Text(11, &R::P11),   P::Text(12, &R::P12),
    P::Text(13, &R::P13),   P::Text(14, &R::P14),
    P::Text(15, &R::P15),   P::Text(16, &R::P16),
    P::Text(17, &R::P17),   P::Text(18, &R::P18),
    P::Text(19, &R::P19),   P::Amounts(20, 38, FormatWholeAmountVat7),
};

// Crosses counts up from its first record, so the order in the braces matters: position 56 takes
// 70 to 74, positions 59 and 60 take 75 to 78.
constexpr auto Page2 = ItemList(P::Amounts(39, 55, FormatWholeAmountVat7),
                                P::Crosses(70, {&R::P56_1, &R::P56_2, &R::P56_3, &R::P56_4, &R::P56_5}),
                                P::Amounts(57, 58, FormatWholeAmountVat7),
                                P::Crosses(75, {&R::P59_1, &R::P59_2, &R::P60_1, &R::P60_2}),
                                P::Texts(61, {&R::P61, &R::P62}), P::Text(64, &R::P64), P::Date(65, &R::P65));

constexpr auto Pages = PagesOf<R>(Page1, Page2);
using Edition = EditionPages<R, CurrentVat7, ::Kind::Vat7, Vat7Wsp, Pages>;

} // namespace

// Both page tables hold this function's address, so a change here alters every amount on the form.
QString FormatWholeAmountVat7(Currency amount) {
    return FormatWholeAmount(amount);
}

// A const at namespace scope stays local to its file unless an extern declaration was seen before
// it.
const Printout<TVat7> Vat7Printout = Edition::Out;
