#include "Pit5Page1.h"
#include "PitPayerItems.h"
#include "PitPrintouts.h"
#include "core/Amounts.h"
#include "records/CurrentRecords.h"
#include "sheets/pit/FPit5Wsp.h"

namespace {

using R = TPit5;
using P = PrintItems<R>;

// Contributions and deductions with the lists of their kinds, tax and advance.
constexpr PrintItem<R> Page2[] = {
    P::Amounts(34, 36, FormatAmount), P::Lines(37, &R::P37),
    P::Amount(38, FormatAmount),      P::Lines(39, &R::P39),
    P::Amounts(40, 47, FormatAmount),
};

// The advance, the tax office decisions and the two rows of part K.
constexpr auto Page3 =
    ItemList(P::Amounts(48, 50, FormatAmount), P::Lines(51, &R::P51), P::Amounts(52, 56, FormatAmount),
             P::Lines(57, &R::P57), P::Lines(58, &R::P58), P::Amounts(59, 65, FormatAmount),
             PartnerRow<R>(66, &R::P66, &R::P67, &R::P68, &R::P69),
             PartnerRow<R>(75, &R::P75, &R::P76, &R::P77, &R::P78));

// Parts L.1 and L.2 with the boxes of their rules of activity (records 133 to 135 and 136
// to 138), the two rows of part M, and the counts of attached forms.
constexpr PrintItem<R> Page4[] = {
    P::Text(84, &R::P84),      P::Spaced13(85, &R::P85),   P::Cells14(86, &R::P86),
    P::Text(87, &R::P87),      P::Text(88, &R::P88),       P::Text(89, &R::P89),
    P::Date(90, &R::P90),      P::Date(91, &R::P91),       P::Cross(133, &R::P92_1),
    P::Cross(134, &R::P92_2),  P::Cross(135, &R::P92_3),   P::Amounts(93, 99, FormatAmount),
    P::Text(100, &R::P100),    P::Spaced13(101, &R::P101), P::Cells14(102, &R::P102),
    P::Text(103, &R::P103),    P::Text(104, &R::P104),     P::Text(105, &R::P105),
    P::Date(106, &R::P106),    P::Date(107, &R::P107),     P::Cross(136, &R::P108_1),
    P::Cross(137, &R::P108_2), P::Cross(138, &R::P108_3),  P::Amounts(109, 115, FormatAmount),
    P::Text(116, &R::P116),    P::Text(117, &R::P117),     P::Amounts(118, 122, FormatAmount),
    P::Text(123, &R::P123),    P::Text(124, &R::P124),     P::Amounts(125, 129, FormatAmount),
    P::Count(130, &R::P130),   P::Count(131, &R::P131),    P::Count(132, &R::P132),
};

constexpr auto Pages = PagesOf<R>(Pit5Page1<R>::Items, Page2, Page3, Page4);
using Edition = EditionPages<R, CurrentPit5, ::Kind::Pit5, Pit5Wsp, Pages>;

} // namespace

const Printout<TPit5> Pit5Printout = Edition::Out;
