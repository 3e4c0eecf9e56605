#include "FPit13Druk.h"

#include "core/Amounts.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit13Wsp.h"

namespace {

using R = TPit13;
using P = PrintItems<R>;

// The NIP in boxes 3-3-2-2, 3.5 mm below the reference corner and so raised to the top
// edge when the margins would put it above; the period, the office, the taxpayer, the
// address and parts C and D.
constexpr PrintItem<R> Page1[] = {
    P::Nip3322(1, &R::P1).Clamped(),
    P::TwoDigits(4, &R::Mies),
    P::Year(5, &R::Rok),
    P::Text(6, &R::P6),
    P::Text(7, &R::Nazwisko),
    P::Text(8, &R::Imie),
    P::Date(9, &R::DataUr),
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
    P::Amounts(20, 36, FormatAmount),
};

// The decisions limiting the advance, their amounts, the amount to pay and the date of
// filling.
constexpr PrintItem<R> Page2[] = {
    P::Lines(37, &R::P37),
    P::Lines(38, &R::P38),
    P::Amounts(39, 42, FormatAmount),
    P::Date(43, &R::P43),
};

} // namespace

std::span<const PrintItem<TPit13>> Pit13PageItems(int page) {
    switch (page) {
    case 1:
        return Page1;
    case 2:
        return Page2;
    default:
        return {};
    }
}

void PrintPit13Page1() {
    PrintPage<R>(*CurrentPit13, {::Kind::Pit13, 1}, Pit13Wsp, Pit13PageItems(1));
}

void PrintPit13Page2() {
    PrintPage<R>(*CurrentPit13, {::Kind::Pit13, 2}, Pit13Wsp, Pit13PageItems(2));
}
