#include "Nip3EdItems.h"
#include "NipPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/nip/FNipDWsp.h"

namespace {

using R = TNipD;
using N = nip3ed::Items<R>;
using nip3ed::Stored;
using nip3ed::Upper;

// A partner from b, up to its REGON or PESEL: the squares of its reason, form of
// participation and kind (eleven records a partner, from 65 on), the date of joining or
// leaving, the name, NIP and REGON or PESEL. Its address follows from b + 7.
template <int B> constexpr auto Partner() {
    constexpr int S = 65 + (B - 5) / 19 * 11;
    return ItemList(N::Crosses<B, 3>(S), N::Date<B + 1>(), N::Crosses<B + 2, 5>(S + 3),
                    N::Crosses<B + 3, 3>(S + 8), N::Text<B + 4>(Upper), N::Spaced13<B + 5>(),
                    N::Text<B + 6>(Upper));
}

// The partnership, partner 1 and the head of partner 2.
constexpr auto Page1 = ItemList(N::Nip3223<1>().Clamped(), N::Texts<2, 3>(Upper), N::Spaced<4>(Stored),
                                Partner<5>(), N::Address<12>(), Partner<24>());

// Partner 2's address, partner 3 and the person signing.
constexpr auto Page2 =
    ItemList(N::Address<31>(), Partner<43>(), N::Address<50>(), N::Texts<62, 63>(Upper), N::Date<64>());

constexpr auto Pages = PagesOf<R>(Page1, Page2);
using Edition = EditionPages<R, CurrentNipD, ::Kind::NipD, NipDWsp, Pages, false>;

} // namespace

const Printout<TNipD> NipDPrintout = Edition::Out;
