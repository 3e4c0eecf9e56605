#include "Nip3EdItems.h"
#include "NipPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/nip/FNip1AWsp.h"

namespace {

using R = TNip1A;
using N = nip3ed::Items<R>;
using nip3ed::Stored;
using nip3ed::Upper;

// A registration from b, its reason's squares at the records from s: the authority and the
// register, the date, the number in the register in its boxes, the full and short name.
template <int B> constexpr auto Registration(int s) {
    return ItemList(N::Crosses<B, 3>(s), N::Texts<B + 1, B + 2>(Upper), N::Date<B + 3>(),
                    N::Spaced<B + 4>(Upper), N::Texts<B + 5, B + 6>(Upper));
}

// The taxpayer and registrations 1 and 2.
constexpr auto Page1 = ItemList(N::Nip3322<1>().Clamped(), N::Texts<2, 3>(Upper), N::Date<4>(),
                                N::Cells11<5>(), Registration<6>(38), Registration<13>(41));

// Registrations 3 and 4 and the person signing.
constexpr auto Page2 =
    ItemList(Registration<20>(44), Registration<27>(47), N::Texts<34, 35>(Upper), N::Date<36>());

constexpr auto Pages = PagesOf<R>(Page1, Page2);
using Edition = EditionPages<R, CurrentNip1A, ::Kind::Nip1A, Nip1AWsp, Pages, false>;

} // namespace

const Printout<TNip1A> Nip1APrintout = Edition::Out;
