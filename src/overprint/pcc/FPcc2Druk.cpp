#include "FPcc2Druk.h"

#include "core/Amounts.h"
#include "records/CurrentRecords.h"
#include "sheets/pcc/FPcc2Wsp.h"

namespace {

using R = TPCC2;
using P = PrintItems<R>;

constexpr PrintItem<R> Page1[] = {
    P::Spaced13(1, &R::P1),
    P::Date(4, &R::P4),
    P::Date(5, &R::P5),
    P::Text(6, &R::P6),
    P::Cross(36, &R::P7_1),
    P::Cross(37, &R::P7_2),
    P::Text(8, &R::P8),
    P::Text(9, &R::P9),
    P::Text(10, &R::P10),
    // The payer's address, then the notary office's, voivodeship to post office.
    P::Text(11, &R::P11),
    P::Text(12, &R::P12),
    P::Text(13, &R::P13),
    P::Text(14, &R::P14),
    P::Text(15, &R::P15),
    P::Text(16, &R::P16),
    P::Text(17, &R::P17),
    P::Text(18, &R::P18),
    P::Text(19, &R::P19),
    P::Text(20, &R::P20),
    P::Text(21, &R::P21),
    P::Text(22, &R::P22),
    P::Text(23, &R::P23),
    P::Text(24, &R::P24),
    P::Text(25, &R::P25),
    P::Text(26, &R::P26),
    P::Text(27, &R::P27),
    P::Text(28, &R::P28),
    P::Amounts(29, 31, FormatAmount),
    P::Text(32, &R::P32),
    P::Text(33, &R::P33),
    P::Date(34, &R::P34),
};

} // namespace

std::span<const PrintItem<TPCC2>> Pcc2Page1Items() {
    return Page1;
}

void PrintPcc2Page1() {
    PrintPage<R>(*CurrentPCC2, {::Kind::Pcc2, 1}, Pcc2Wsp, Page1);
}
