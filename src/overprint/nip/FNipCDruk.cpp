#include "Nip3EdItems.h"
#include "NipPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/nip/FNipCWsp.h"

namespace {

using R = TNipC;
using N = nip3ed::Items<R>;
using nip3ed::Stored;
using nip3ed::Upper;

// A place of business from r: the two squares of its reason (two records a place, from
// 114 on) and its address.
constexpr auto Place = [](auto r) {
    constexpr int B = decltype(r)::value;
    return ItemList(N::Crosses<B, 2>(114 + (B - 5) / 13 * 2), N::Address<B + 1>());
};

// The entity and places 1 to 4.
constexpr auto Page1 = ItemList(N::Spaced13<1>().Clamped(), N::Crosses<2, 2>(112), N::Lines<3>(),
                                N::Text<4>(Upper), nip3ed::Blocks<5, 13, 4>(Place));

// Places 5 to 8 and the person signing.
constexpr auto Page2 = ItemList(nip3ed::Blocks<57, 13, 4>(Place), N::Texts<109, 110>(Upper), N::Date<111>());

constexpr auto Pages = PagesOf<R>(Page1, Page2);
using Edition = EditionPages<R, CurrentNipC, ::Kind::NipC, NipCWsp, Pages, false>;

} // namespace

const Printout<TNipC> NipCPrintout = Edition::Out;
