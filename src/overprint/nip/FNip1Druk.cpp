#include "Nip3EdItems.h"
#include "NipPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/nip/FNip1Wsp.h"

namespace {

using R = TNip1;
using N = nip3ed::Items<R>;
using nip3ed::Stored;
using nip3ed::Upper;

// The width of the line of position 84, in millimetres.
constexpr float Line84 = 102.0f;

// The taxpayer: identification, tax offices, person, foreign identifiers.
constexpr auto Page1 = ItemList(
    N::Nip3322<1>().Clamped(), N::Crosses<4, 2>(148), N::Text<5>(Upper), N::Crosses<6, 2>(150),
    N::Text<7>(Upper), N::Cells11<8>(), N::Texts<9, 10>(Stored), N::Texts<11, 13>(Upper), N::Date<14>(),
    N::Text<15>(Upper), N::Crosses<16, 2>(152), N::Texts<17, 21>(Upper), N::Crosses<22, 2>(154),
    N::Text<23>(Stored), N::Text<24>(Upper), N::Crosses<25, 2>(156), N::Text<26>(Stored));

// The registered and the residence address, the personal account, the business and the
// first business account.
constexpr auto Page2 =
    ItemList(N::Address<27, Stored>(), N::Cross<39>(39), N::Address<40>(), N::Texts<52, 54>(Upper),
             N::Cross<55>(55), N::Crosses<56, 3>(158), N::Date<57>(), N::Spaced<58>(Stored), N::Lines<59>(),
             N::Cells5<60>(), N::Crosses<63, 3>(161), N::Cross<64>(64), N::Account<65>());

// Business accounts 2 to 4, the accounting records and who keeps them, the register; the
// keeper's name last, fitted to its line.
constexpr auto Page3 = ItemList(N::Account<69>(), N::Account<73>(), N::Account<77>(), N::Crosses<81, 4>(164),
                                N::Crosses<82, 2>(168), N::Spaced13<83>(), N::Address<85>(),
                                N::Texts<97, 98>(Upper), N::Date<99>(), N::Spaced<100>(Stored),
                                N::Texts<101, 102>(Upper), N::Text<84>(Upper).FittedTo(Line84));

// The seat and two further addresses, the attachments and the person signing.
constexpr auto Page4 =
    ItemList(N::Cross<103>(103), N::Address<104>(), N::Crosses<116, 2>(170), N::Address<117>(),
             N::Crosses<129, 2>(172), N::Address<130>(), N::Count<142>(), N::Count<143>(), N::Count<144>(),
             N::Texts<145, 146>(Upper), N::Date<147>());

constexpr auto Pages = PagesOf<R>(Page1, Page2, Page3, Page4);
using Edition = EditionPages<R, CurrentNip1, ::Kind::Nip1, Nip1Wsp, Pages, false>;

} // namespace

const Printout<TNip1> Nip1Printout = Edition::Out;
