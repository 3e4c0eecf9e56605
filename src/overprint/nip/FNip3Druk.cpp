#include "Nip3EdItems.h"
#include "NipPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/nip/FNip3Wsp.h"

namespace {

using R = TNip3;
using N = nip3ed::Items<R>;
using nip3ed::Stored;
using nip3ed::Upper;

// The taxpayer: identification, tax offices, person, changes, foreign identifiers.
constexpr auto Page1 = ItemList(
    N::Nip3322<1>().Clamped(), N::Crosses<4, 2>(70), N::Text<5>(Upper), N::Crosses<6, 2>(72),
    N::Text<7>(Upper), N::Cells11<8>(), N::Texts<9, 10>(Stored), N::Texts<11, 13>(Upper), N::Date<14>(),
    N::Text<15>(Upper), N::Crosses<16, 2>(74), N::Texts<17, 20>(Upper), N::Text<21>(Stored), N::Date<22>(),
    N::Text<23>(Stored), N::Date<24>(), N::Text<25>(Upper), N::Crosses<26, 2>(76), N::Text<27>(Stored),
    N::Text<28>(Upper), N::Crosses<29, 2>(78), N::Text<30>(Stored));

// The registered and the residence address, the personal account, the end of the
// business, the person signing and the entity passing the form on.
constexpr auto Page2 = ItemList(N::Address<31>(), N::Date<43>(), N::Cross<44>(44), N::Address<45>(),
                                N::Date<57>(), N::Texts<58, 60>(Upper), N::Cross<61>(61), N::Date<63>(),
                                N::Texts<64, 65>(Upper), N::Date<66>(), N::Spaced13<68>(), N::Lines<69>());

constexpr auto Pages = PagesOf<R>(Page1, Page2);
using Edition = EditionPages<R, CurrentNip3, ::Kind::Nip3, Nip3Wsp, Pages, false>;

} // namespace

const Printout<TNip3> Nip3Printout = Edition::Out;
