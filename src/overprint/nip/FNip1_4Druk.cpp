#include "Nip4PersonItems.h"
#include "NipPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/nip/FNip1_4Wsp.h"

namespace {

using R = TNip1_4;
using P = PrintItems<R>;
using nip::Concat;
using nip4::Crosses;
using nip4::Texts;

// Sections A and B of the form, up to the residence address.
constexpr auto Page1 = nip4::PersonPage1<R>({.P4 = 130, .P6 = 132, .P16 = 134, .P21 = 136});

// The registered address, contacts, the personal account, the business and its refund
// account.
constexpr auto Page2 = Concat(
    nip4::PersonPage2Start<R>(),
    std::array{P::Date(58, &R::P58), P::Cells14(59, &R::P59), P::Lines(60, &R::P60), P::Cells5(61, &R::P61)},
    Crosses<R, 62, 1, 3>(148), Texts<R, 63, 65>(),
    std::array{P::Spaced(66, &R::P66), P::Spaced(67, &R::P67)});

// The business accounts, the accounting records and who keeps them, the register and the
// main place of business.
constexpr auto Page3 =
    Concat(Texts<R, 68, 70>(), std::array{P::Spaced(71, &R::P71), P::Cross(72, &R::P72)}, Texts<R, 73, 75>(),
           std::array{P::Spaced(76, &R::P76), P::Cross(77, &R::P77)}, Crosses<R, 78, 1, 4>(151),
           Crosses<R, 79, 1, 2>(155), std::array{P::Spaced13(80, &R::P80)}, Texts<R, 81, 93>(),
           std::array{P::Date(94, &R::P94), P::Spaced(95, &R::P95), P::Text(96, &R::P96),
                      P::Text(97, &R::P97), P::Cross(98, &R::P98), P::Date(99, &R::P99)},
           Texts<R, 100, 109>());

// A further place of business, the attachments and the person signing.
constexpr auto Page4 =
    Concat(Crosses<R, 110, 1, 2>(157), Texts<R, 111, 121>(),
           std::array{P::TwoDigits(122, &R::P122).If(&nip4::Positive<R, &R::P122>),
                      P::TwoDigits(123, &R::P123).If(&nip4::Positive<R, &R::P123>)},
           Crosses<R, 124, 1, 7>(159),
           std::array{P::Text(125, &R::P125), P::Text(126, &R::P126), P::Spaced13(127, &R::P127),
                      P::Text(128, &R::P128), P::Date(129, &R::P129)});

constexpr auto Pages = PagesOf<R>(Page1, Page2, Page3, Page4);
using Edition = EditionPages<R, CurrentNip1_4, ::Kind::Nip1, Nip1_4Wsp, Pages>;

} // namespace

const Printout<TNip1_4> Nip1_4Printout = Edition::Out;
