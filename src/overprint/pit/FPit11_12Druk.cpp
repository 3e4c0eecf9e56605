#include "FPit11_12Druk.h"

#include "FPit8ADruk.h"
#include "core/Amounts.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit11Wsp.h"

namespace {

using R = TPit11;
using P = PrintItems<R>;

QString NameLine(const R& r) {
    return PayerNameLine(r.P8);
}

// The payer (NIP as entered, raised to the top edge when it would fall above it), the
// period, the office, the kind of payer, the name and address; the taxpayer (NIP in boxes
// 3-3-2-2), the address and the boxes of the costs of earning income.
constexpr PrintItem<R> Page1[] = {
    P::Spaced13(1, &R::P1).Clamped(),
    P::Date(4, &R::P4),
    P::Date(5, &R::P5),
    P::Text(6, &R::P6),
    P::Cross(82, &R::P7_1),
    P::Cross(83, &R::P7_2),
    P::Text(8, NameLine),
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
    P::Nip3322(19, &R::P19),
    P::Text(20, &R::P20),
    P::Text(21, &R::P21),
    P::Date(22, &R::P22),
    P::Text(23, &R::P23),
    P::Text(24, &R::P24),
    P::Text(25, &R::P25),
    P::Text(26, &R::P26),
    P::Text(27, &R::P27),
    P::Text(28, &R::P28),
    P::Text(29, &R::P29),
    P::Text(30, &R::P30),
    P::Text(31, &R::P31),
    P::Text(32, &R::P32),
    P::Cross(84, &R::P33_1),
    P::Cross(85, &R::P33_2),
    P::Cross(86, &R::P33_3),
    P::Cross(87, &R::P33_4),
};

constexpr PrintItem<R> Page2[] = {
    P::Amounts(34, 78, FormatAmount),
    P::Cross(88, &R::P79_1),
    P::Cross(89, &R::P79_2),
    P::Text(80, &R::P80),
    P::Text(81, &R::P81),
};

} // namespace

std::span<const PrintItem<TPit11>> Pit11PageItems(int page) {
    switch (page) {
    case 1:
        return Page1;
    case 2:
        return Page2;
    default:
        return {};
    }
}

void PrintPit11_12Page1() {
    PrintPage<R>(*CurrentPit11, {::Kind::Pit11, 1, true, u"PIT-11/8B - Strona 1"}, Pit11Wsp,
                 Pit11PageItems(1));
}

void PrintPit11_12Page2() {
    PrintPage<R>(*CurrentPit11, {::Kind::Pit11, 2, true, u"PIT-11/8B - Strona 2"}, Pit11Wsp,
                 Pit11PageItems(2));
}
