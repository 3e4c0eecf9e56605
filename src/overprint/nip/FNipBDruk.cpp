#include "Nip3EdItems.h"
#include "NipPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/nip/FNipBWsp.h"

namespace {

using R = TNipB;
using N = nip3ed::Items<R>;
using nip3ed::Stored;
using nip3ed::Upper;

// An account from b (a std::integral_constant).
constexpr auto Account = [](auto b) { return N::Account<decltype(b)::value>(); };

// The entity and accounts 1 to 10.
constexpr auto Page1 = ItemList(N::Spaced13<1>().Clamped(), N::Crosses<2, 2>(85), N::Lines<3>(),
                                N::Text<4>(Upper), nip3ed::Blocks<5, 4, 10>(Account));

// Accounts 11 to 19 and the person signing.
constexpr auto Page2 = ItemList(nip3ed::Blocks<45, 4, 9>(Account), N::Texts<81, 82>(Upper), N::Date<83>());

constexpr auto Pages = PagesOf<R>(Page1, Page2);
using Edition = EditionPages<R, CurrentNipB, ::Kind::NipB, NipBWsp, Pages, false>;

} // namespace

const Printout<TNipB> NipBPrintout = Edition::Out;
