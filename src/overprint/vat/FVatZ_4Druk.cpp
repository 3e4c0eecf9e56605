#include "FVatZ_4Druk.h"

#include "records/CurrentRecords.h"

namespace {

using R = TVatZ_4;
using P = PrintItems<R>;

bool MiesiacGiven(const R& r) {
    return r.P23Mies > 0;
}
bool RokGiven(const R& r) {
    return r.P23Rok > 0;
}

constexpr PrintItem<R> Page1[] = {
    P::Spaced13(1, &R::P1),
    P::Text(4, &R::P4),
    P::Cross(27, &R::P5_1),
    P::Cross(28, &R::P5_2),
    P::Text(6, &R::P6),
    P::Text(7, &R::P7),
    P::Text(8, &R::P8),
    P::Text(9, &R::P9),
    P::Text(10, &R::P10),
    P::Text(11, &R::P11),
    P::Text(12, &R::P12),
    P::Text(13, &R::P13),
    P::Text(14, &R::P14),
    P::Text(15, &R::P15),
    P::Text(16, &R::P16),
    P::Text(17, &R::P17),
    P::Text(18, &R::P18),
    P::Text(19, &R::P19),
    P::Date(20, &R::P20),
    P::Cross(29, &R::P21_1),
    P::Cross(30, &R::P21_2),
    P::Cross(31, &R::P21_3),
    P::Cross(32, &R::P21_4),
    P::Text(22, &R::P22),
    // The month (or quarter) at record 23, the year 12.5 mm to its right, each when given.
    P::TwoDigits(23, &R::P23Mies).If(&MiesiacGiven),
    P::Year(23, &R::P23Rok).Beside(12.5f).If(&RokGiven),
    P::Text(24, &R::P24),
    P::Text(25, &R::P25),
    P::Date(26, &R::P26),
};

} // namespace

std::span<const PrintItem<TVatZ_4>> VatZ_4Page1Items() {
    return Page1;
}

void PrintVatZ_4Page1() {
    PrintPage<R>(*CurrentVatZ_4, {::Kind::VatZ, 1}, VatZ_4Wsp, Page1);
}
