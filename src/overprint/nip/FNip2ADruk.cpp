#include "Nip3EdItems.h"
#include "NipPrintouts.h"
#include "records/CurrentRecords.h"
#include "sheets/nip/FNip2AWsp.h"

namespace {

using R = TNip2A;
using N = nip3ed::Items<R>;
using nip3ed::Stored;
using nip3ed::Upper;

// A unit from b, its reason's squares at the records from s: names, NIP, REGON and its
// address, the post code as PostCode says.
template <int B, nip3ed::Case PostCode> constexpr auto Unit(int s) {
    return ItemList(N::Crosses<B, 3>(s), N::Texts<B + 1, B + 2>(Upper), N::Nip3223<B + 3>(),
                    N::Regon<B + 4>(), N::Texts<B + 5, B + 12>(Upper), N::Text<B + 13>(PostCode),
                    N::Text<B + 14>(Upper), N::Texts<B + 15, B + 16>(Stored));
}

// The company and units 1 and 2.
constexpr auto Page1 = ItemList(N::Nip3223<1>().Clamped(), N::Texts<2, 3>(Upper), N::Spaced<4>(Stored),
                                Unit<5, Upper>(76), Unit<22, Upper>(79));

// Units 3 and 4 and the person signing.
constexpr auto Page2 =
    ItemList(Unit<39, Upper>(82), Unit<56, Stored>(85), N::Texts<73, 74>(Upper), N::Date<75>());

constexpr auto Pages = PagesOf<R>(Page1, Page2);
using Edition = EditionPages<R, CurrentNip2A, ::Kind::Nip2A, Nip2AWsp, Pages, false>;

} // namespace

const Printout<TNip2A> Nip2APrintout = Edition::Out;
