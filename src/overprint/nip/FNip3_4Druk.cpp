#include "Nip4PersonItems.h"
#include "NipPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/nip/FNip3_4Wsp.h"

namespace {

using R = TNip3_4;
using P = PrintItems<R>;

// Sections A and B of the form, up to the residence address.
constexpr auto Page1 = nip4::PersonPage1<R>({.P4 = 69, .P6 = 71, .P16 = 73, .P21 = 75});

// The registered address, contacts, the personal account, the additional information, the
// representative and the forwarding body.
constexpr auto Page2 = nip::Concat(
    nip4::PersonPage2Start<R>(),
    std::array{P::Date(58, &R::P58), P::Cross(59, &R::P59), P::Cross(60, &R::P60), P::Text(61, &R::P61),
               P::Text(62, &R::P62), P::Spaced13(63, &R::P63), P::Text(64, &R::P64), P::Date(65, &R::P65),
               P::Spaced13(67, &R::P67), P::Text(68, &R::P68)});

constexpr auto Pages = PagesOf<R>(Page1, Page2);
using Edition = EditionPages<R, CurrentNip3_4, ::Kind::Nip3, Nip3_4Wsp, Pages>;

} // namespace

const Printout<TNip3_4> Nip3_4Printout = Edition::Out;
