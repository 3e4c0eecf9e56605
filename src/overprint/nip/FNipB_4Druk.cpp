#include "Nip4PrintRuns.h"
#include "NipPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/nip/FNipB_4Wsp.h"

namespace {

using R = TNipB_4;
using P = PrintItems<R>;
using nip::Concat;

// The account whose block begins at position K: the bank's country and name and the holder,
// the account number in its row of boxes, the box of a closed account.
template <int K> constexpr auto Account() {
    return Concat(nip4::Texts<R, K, K + 2>(), std::array{nip4::One<R, K + 3>(PrintOp::Spaced)},
                  nip4::Crosses<R, K + 4, 1, 1>(K + 4));
}

// The header (the NIP without its dashes, the name lines, the REGON or PESEL) and accounts 1
// to 5.
constexpr auto Page1 = Concat(
    std::array{P::Spaced13(1, &nip4::NoDashes<R, 1>).Clamped(), P::Lines(2, &R::P2), P::Text(3, &R::P3)},
    Account<4>(), Account<9>(), Account<14>(), Account<19>(), Account<24>());

// Accounts 6 to 10 and the date of filling.
constexpr auto Page2 = Concat(Account<29>(), Account<34>(), Account<39>(), Account<44>(), Account<49>(),
                              std::array{P::Date(54, &R::P54)});

constexpr auto Pages = PagesOf<R>(Page1, Page2);
using Edition = EditionPages<R, CurrentNipB_4, ::Kind::NipB, NipB_4Wsp, Pages>;

} // namespace

const Printout<TNipB_4> NipB_4Printout = Edition::Out;
