#include "FPit8ADruk.h"

#include "core/Amounts.h"
#include "core/Kinds.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit8AWsp.h"

#include <algorithm>
#include <array>

namespace {

using R = TPit8A;
using P = PrintItems<R>;

constexpr std::array WholeZloty = {19, 21, 23, 25, 27, 30, 33, 36, 39, 42, 44, 46, 48};

bool NotWholeZloty(int pole) {
    return !Pit8AWholeZloty(pole);
}

QString NameLine(const R& r) {
    return PayerNameLine(r.P8);
}

// The header: the NIP as entered, the period, the office, the kind of payer, the name and
// the address.
constexpr PrintItem<R> Page1[] = {
    P::Spaced13(1, &R::P1), P::TwoDigits(4, &R::Mies), P::Year(5, &R::Rok),  P::Text(6, &R::P6),
    P::Cross(56, &R::P7_1), P::Cross(57, &R::P7_2),    P::Text(8, NameLine), P::Text(9, &R::P9),
    P::Text(10, &R::P10),   P::Text(11, &R::P11),      P::Text(12, &R::P12), P::Text(13, &R::P13),
    P::Text(14, &R::P14),   P::Text(15, &R::P15),      P::Text(16, &R::P16), P::Text(17, &R::P17),
    P::Text(18, &R::P18),
};

// Part C in two passes, the bases in whole zloty first, then the rates, taxes and totals;
// then the person signing.
constexpr PrintItem<R> Page2[] = {
    P::Amounts(19, 48, FormatWholeAmount).Only(Pit8AWholeZloty),
    P::Amounts(20, 53, FormatAmount).Only(NotWholeZloty),
    P::Text(54, &R::P54),
    P::Text(55, &R::P55),
};

} // namespace

bool Pit8AWholeZloty(int pole) {
    return std::ranges::find(WholeZloty, pole) != WholeZloty.end();
}

QString PayerNameLine(const QStringList& lines) {
    return JoinParts(lines, QStringLiteral(" "));
}

std::span<const PrintItem<TPit8A>> Pit8APageItems(int page) {
    switch (page) {
    case 1:
        return Page1;
    case 2:
        return Page2;
    default:
        return {};
    }
}

void PrintPit8APage1() {
    PrintPage<R>(*CurrentPit8A, {::Kind::Pit8A, 1}, Pit8AWsp, Pit8APageItems(1));
}

void PrintPit8APage2() {
    PrintPage<R>(*CurrentPit8A, {::Kind::Pit8A, 2}, Pit8AWsp, Pit8APageItems(2));
}
