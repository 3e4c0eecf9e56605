#include "PccPrintouts.h"
#include "core/Amounts.h"
#include "records/CurrentRecords.h"
#include "sheets/pcc/FPcc2Wsp.h"

namespace {

using R = TPCC2;
using P = PrintItems<R>;

constexpr auto Page1 =
    ItemList(P::Spaced13(1, &R::P1), P::Date(4, &R::P4), P::Date(5, &R::P5), P::Text(6, &R::P6),
             P::Cross(36, &R::P7_1), P::Cross(37, &R::P7_2),
             // The name, short name and REGON or PESEL; the payer's address, then the notary
             // office's, voivodeship to post office.
             P::Texts(8, {&R::P8, &R::P9, &R::P10}),
             P::Texts(11, {&R::P11, &R::P12, &R::P13, &R::P14, &R::P15, &R::P16, &R::P17, &R::P18, &R::P19}),
             P::Texts(20, {&R::P20, &R::P21, &R::P22, &R::P23, &R::P24, &R::P25, &R::P26, &R::P27, &R::P28}),
             P::Amounts(29, 31, FormatAmount), P::Texts(32, {&R::P32, &R::P33}), P::Date(34, &R::P34));

constexpr auto Pages = PagesOf<R>(Page1);
using Edition = EditionPages<R, CurrentPCC2, ::Kind::Pcc2, Pcc2Wsp, Pages>;

} // namespace

const Printout<TPCC2> Pcc2Printout = Edition::Out;
