#include "PitPayerItems.h"
#include "PitPrintouts.h"
#include "core/Amounts.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit11Wsp.h"

namespace {

using R = TPit11;
using P = PrintItems<R>;

// The payer (NIP as entered, raised to the top edge when it would fall above it), the
// period, the office, the kind of payer, the name and address; the taxpayer (NIP in boxes
// 3-3-2-2), the address and the boxes of the costs of earning income.
constexpr auto Page1 = ItemList(
    P::Spaced13(1, &R::P1).Clamped(), P::Date(4, &R::P4), P::Date(5, &R::P5), P::Text(6, &R::P6),
    P::Cross(82, &R::P7_1), P::Cross(83, &R::P7_2), P::Text(8, &PayerName<R>), PitAddress9<R>,
    P::Nip3322(19, &R::P19), P::Texts(20, {&R::P20, &R::P21}), P::Date(22, &R::P22),
    P::Texts(23, {&R::P23, &R::P24, &R::P25, &R::P26, &R::P27, &R::P28, &R::P29, &R::P30, &R::P31, &R::P32}),
    P::Cross(84, &R::P33_1), P::Cross(85, &R::P33_2), P::Cross(86, &R::P33_3), P::Cross(87, &R::P33_4));

constexpr PrintItem<R> Page2[] = {
    P::Amounts(34, 78, FormatAmount),
    P::Cross(88, &R::P79_1),
    P::Cross(89, &R::P79_2),
    P::Text(80, &R::P80),
    P::Text(81, &R::P81),
};

constexpr auto Pages = PagesOf<R>(Page1, Page2);

// Each page's job has the form's own title.
template <int N> void PrintTitled() {
    static constexpr char16_t Titles[][21] = {u"PIT-11/8B - Strona 1", u"PIT-11/8B - Strona 2"};
    PrintPage<R>(*CurrentPit11, {::Kind::Pit11, N, true, Titles[N - 1]}, Pit11Wsp, Pages[N - 1]);
}

constexpr PagePrint Jobs[] = {PrintTitled<1>, PrintTitled<2>};

} // namespace

const Printout<TPit11> Pit11Printout{Jobs, [](int page) { return NumberedPage<R>(page, Pages); }};
