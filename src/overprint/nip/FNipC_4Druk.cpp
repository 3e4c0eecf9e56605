#include "Nip4PrintRuns.h"
#include "NipPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/nip/FNipC_4Wsp.h"

namespace {

using R = TNipC_4;
using P = PrintItems<R>;
using nip::Concat;

// The address block beginning at position K: its two reason boxes at the records from
// `entry` on, then the eleven texts of the address.
template <int K> constexpr auto Place(int entry) {
    return Concat(nip4::Crosses<R, K, 1, 2>(entry), nip4::Texts<R, K + 1, K + 11>());
}

// The header (the NIP without its dashes, the name lines, the REGON or PESEL) and blocks 1
// to 4.
constexpr auto Page1 = Concat(
    std::array{P::Spaced13(1, &nip4::NoDashes<R, 1>).Clamped(), P::Lines(2, &R::P2), P::Text(3, &R::P3)},
    Place<4>(101), Place<16>(103), Place<28>(105), Place<40>(107));

// Blocks 5 to 8 and the date of filling.
constexpr auto Page2 = Concat(Place<52>(109), Place<64>(111), Place<76>(113), Place<88>(115),
                              std::array{P::Date(100, &R::P100)});

constexpr auto Pages = PagesOf<R>(Page1, Page2);
using Edition = EditionPages<R, CurrentNipC_4, ::Kind::NipC, NipC_4Wsp, Pages>;

} // namespace

const Printout<TNipC_4> NipC_4Printout = Edition::Out;
