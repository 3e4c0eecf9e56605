#include "PitPrintouts.h"
#include "core/Amounts.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit13Wsp.h"

namespace {

using R = TPit13;
using P = PrintItems<R>;

// The NIP in boxes 3-3-2-2, 3.5 mm below the reference corner and so raised to the top
// edge when the margins would put it above; the period, the office, the taxpayer, the
// address and parts C and D.
constexpr auto Page1 = ItemList(
    P::Nip3322(1, &R::P1).Clamped(), P::TwoDigits(4, &R::Mies), P::Year(5, &R::Rok),
    P::Texts(6, {&R::P6, &R::Nazwisko, &R::Imie}), P::Date(9, &R::DataUr),
    P::Texts(10, {&R::P10, &R::P11, &R::P12, &R::P13, &R::P14, &R::P15, &R::P16, &R::P17, &R::P18, &R::P19}),
    P::Amounts(20, 36, FormatAmount));

// The decisions limiting the advance, their amounts, the amount to pay and the date of
// filling.
constexpr PrintItem<R> Page2[] = {
    P::Lines(37, &R::P37),
    P::Lines(38, &R::P38),
    P::Amounts(39, 42, FormatAmount),
    P::Date(43, &R::P43),
};

constexpr auto Pages = PagesOf<R>(Page1, Page2);
using Edition = EditionPages<R, CurrentPit13, ::Kind::Pit13, Pit13Wsp, Pages>;

} // namespace

const Printout<TPit13> Pit13Printout = Edition::Out;
