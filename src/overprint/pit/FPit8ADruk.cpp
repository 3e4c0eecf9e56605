#include "PitPayerItems.h"
#include "PitPrintouts.h"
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

// The header: the NIP as entered, the period, the office, the kind of payer, the name and
// the address.
constexpr auto Page1 =
    ItemList(P::Spaced13(1, &R::P1), P::TwoDigits(4, &R::Mies), P::Year(5, &R::Rok), P::Text(6, &R::P6),
             P::Cross(56, &R::P7_1), P::Cross(57, &R::P7_2), P::Text(8, &PayerName<R>), PitAddress9<R>);

// Part C in two passes, the bases in whole zloty first, then the rates, taxes and totals;
// then the person signing.
constexpr PrintItem<R> Page2[] = {
    P::Amounts(19, 48, FormatWholeAmount).Only(Pit8AWholeZloty),
    P::Amounts(20, 53, FormatAmount).Only(NotWholeZloty),
    P::Text(54, &R::P54),
    P::Text(55, &R::P55),
};

constexpr auto Pages = PagesOf<R>(Page1, Page2);
using Edition = EditionPages<R, CurrentPit8A, ::Kind::Pit8A, Pit8AWsp, Pages>;

} // namespace

bool Pit8AWholeZloty(int pole) {
    return std::ranges::find(WholeZloty, pole) != WholeZloty.end();
}

const Printout<TPit8A> Pit8APrintout = Edition::Out;
