#include "Nip3EdItems.h"
#include "NipPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/nip/FNip2Wsp.h"

namespace {

using R = TNip2;
using N = nip3ed::Items<R>;
using nip3ed::Stored;
using nip3ed::Upper;

// The company: identification, tax offices, names, registration and seat.
constexpr auto Page1 =
    ItemList(N::Nip3223<1>().Clamped(), N::Crosses<4, 3>(141), N::Text<5>(Upper), N::Crosses<6, 2>(144),
             N::Text<7>(Upper), N::Texts<8, 9>(Stored), N::Regon<10>(), N::Texts<11, 12>(Upper),
             N::Date<13>(), N::Spaced<14>(Stored), N::Texts<15, 26>(Upper));

// The dates, legal and organisational forms, special status codes, foreign identifiers,
// the business and its three accounts.
constexpr auto Page2 = ItemList(
    N::Crosses<27, 2>(146), N::Date<28>(), N::Crosses<29, 4>(148), N::Crosses<30, 2>(152), N::Text<31>(Upper),
    N::Spaced<32>(Upper), N::Crosses<33, 2>(154), N::Codes<34, 7>(156), N::Text<35>(Upper),
    N::Crosses<36, 2>(163), N::Texts<37, 38>(Upper), N::Crosses<39, 2>(165), N::Text<40>(Upper),
    N::Lines<41>(), N::Cells5<42>(), N::Cross<45>(167), N::Texts<46, 48>(Upper), N::Cross<49>(168),
    N::Texts<50, 52>(Upper), N::Cross<53>(169), N::Texts<54, 56>(Upper), N::Cross<57>(170));

// The accounting records and who keeps them, with the keeper's address; three places of
// business, each with its reason.
constexpr auto Page3 =
    ItemList(N::Crosses<58, 4>(171), N::Crosses<59, 2>(175), N::Spaced13<60>(), N::Text<61>(Upper),
             N::Address<62>(), N::Crosses<74, 2>(177), N::Address<75>(), N::Crosses<87, 2>(179),
             N::Address<88>(), N::Crosses<100, 2>(181), N::Address<101>());

// The parent unit, the attachments and the person signing.
constexpr auto Page4 =
    ItemList(N::Texts<113, 114>(Upper), N::Nip3223<115>(), N::Spaced<116>(Stored), N::Texts<117, 118>(Upper),
             N::Date<119>(), N::Spaced<120>(Stored), N::Address<121>(), N::Count<133>(), N::Count<134>(),
             N::Count<135>(), N::Count<136>(), N::Texts<137, 138>(Upper), N::Date<139>());

constexpr auto Pages = PagesOf<R>(Page1, Page2, Page3, Page4);
using Edition = EditionPages<R, CurrentNip2, ::Kind::Nip2, Nip2Wsp, Pages, false>;

} // namespace

const Printout<TNip2> Nip2Printout = Edition::Out;
