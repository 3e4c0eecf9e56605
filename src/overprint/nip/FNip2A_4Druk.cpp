#include "Nip4PrintRuns.h"
#include "NipPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/nip/FNip2A_4Wsp.h"

namespace {

using R = TNip2A_4;
using P = PrintItems<R>;
using nip::Concat;
using nip4::One;

// The internal unit whose block begins at position K: its reason boxes at the records from
// `entry` on, its names, its NIP without dashes, its REGON digits and its address.
template <int K> constexpr auto Unit(int entry) {
    return Concat(nip4::Crosses<R, K, 1, 3>(entry), nip4::Texts<R, K + 1, K + 2>(),
                  std::array{P::Spaced13(K + 3, &nip4::NoDashes<R, K + 3>), One<R, K + 4>(PrintOp::Regon)},
                  nip4::Texts<R, K + 5, K + 14>());
}

// The company (section A) and units 1 and 2.
constexpr auto Page1 = Concat(
    std::array{P::Nip3223(1, &R::P1).Clamped(), P::Text(2, &R::P2), P::Text(3, &R::P3), P::Spaced(4, &R::P4)},
    Unit<5>(66), Unit<20>(69));

// Units 3 and 4 and the date of filling.
constexpr auto Page2 = Concat(Unit<35>(72), Unit<50>(75), std::array{P::Date(65, &R::P65)});

constexpr auto Pages = PagesOf<R>(Page1, Page2);
using Edition = EditionPages<R, CurrentNip2A_4, ::Kind::Nip2A, Nip2A_4Wsp, Pages>;

} // namespace

const Printout<TNip2A_4> Nip2A_4Printout = Edition::Out;
