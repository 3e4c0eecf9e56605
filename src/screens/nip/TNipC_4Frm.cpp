#include "NipScreens.h"
#include "NipSheetScreen.h"
#include "sheets/nip/FNipC_4Captions.h"

namespace {

using R = TNipC_4;

const SheetCells<R> Sheet{NipC_4ScreenCaptions, NipC_4Headings, NipC_4Texts};

// The setter of the reason of each place, places 1 to 8.
constexpr std::array<void (R::*)(int, bool), 8> Powod = {
    &R::SetPowodAdresu4,  &R::SetPowodAdresu16, &R::SetPowodAdresu28, &R::SetPowodAdresu40,
    &R::SetPowodAdresu52, &R::SetPowodAdresu64, &R::SetPowodAdresu76, &R::SetPowodAdresu88};

// Place k (1 to 8) at positions 12k-8 to 12k+3: the reason (two boxes), the address and the
// description of an unusual address.
void AddPlace(SectionDescription<R>& section, int k) {
    const int first = 12 * k - 8;
    section.Row({nip_screen::BlockNumber<R>(k).Span(1),
                 Sheet.Boxes(first, Powod[static_cast<std::size_t>(k - 1)]).Span(11)});
    nip_screen::AddAddress(section, first + 1, Sheet);
    section.Row({Sheet.Text(first + 11).MaxLen(80).Span(12)});
}

} // namespace

template <> ScreenDescription<TNipC_4> TNipC_4Frm::Description() {
    ScreenDescription<R> s = nip_screen::SheetWindow<R>("NipC_4Frm", "&Weryfikacja", "BledyGrid");
    s.Opens = {Dictionary::Imiona};
    nip_screen::AddBlockPages<R>(s, Sheet, 4, &AddPlace, 100, &R::P100);
    return s;
}
