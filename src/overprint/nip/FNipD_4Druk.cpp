#include "Nip4PrintRuns.h"
#include "NipPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/nip/FNipD_4Wsp.h"

namespace {

using R = TNipD_4;
using P = PrintItems<R>;
using nip::Concat;
using nip4::Crosses;
using nip4::One;

// The partner whose block begins at position K, up to the NIP: the reason boxes at the
// records from `entry` on, the date of the event, the five boxes of the form of
// participation and the three of the kind of partner at the records after them, the name
// and the NIP as stored.
template <int K> constexpr auto Partner(int entry) {
    return Concat(Crosses<R, K, 1, 3>(entry), std::array{One<R, K + 1>(PrintOp::Date)},
                  Crosses<R, K + 2, 1, 5>(entry + 3), Crosses<R, K + 3, 1, 3>(entry + 8),
                  std::array{One<R, K + 4>(PrintOp::Text), One<R, K + 5>(PrintOp::Spaced13)});
}

// The company (section A), partner 1, and partner 2 up to the REGON or PESEL.
constexpr auto Page1 =
    Concat(std::array{P::Nip3223(1, &R::P1).Clamped(), P::Text(2, &R::P2), P::Text(3, &R::P3),
                      P::Cells14(4, &R::P4)},
           Partner<5>(57), nip4::Texts<R, 11, 21>(), Partner<22>(68), std::array{One<R, 28>(PrintOp::Text)});

// The address of partner 2, partner 3 and the date of filling.
constexpr auto Page2 = Concat(nip4::Texts<R, 29, 38>(), Partner<39>(79), nip4::Texts<R, 45, 55>(),
                              std::array{P::Date(56, &R::P56)});

constexpr auto Pages = PagesOf<R>(Page1, Page2);
using Edition = EditionPages<R, CurrentNipD_4, ::Kind::NipD, NipD_4Wsp, Pages>;

} // namespace

const Printout<TNipD_4> NipD_4Printout = Edition::Out;
