#pragma once

#include "NipSheetScreen.h"
#include "screens/EntryScreen.h"
#include "sheets/nip/NipSheet.h"

namespace nipc_4screen {

template <class R, const NipSheet& S> struct Parts {

    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    // The setter of the reason of each place, places 1 to 8.
    static constexpr std::array<void (R::*)(int, bool), 8> Powod = {
        &R::SetPowodAdresu4,  &R::SetPowodAdresu16, &R::SetPowodAdresu28, &R::SetPowodAdresu40,
        &R::SetPowodAdresu52, &R::SetPowodAdresu64, &R::SetPowodAdresu76, &R::SetPowodAdresu88};

    // Place k (1 to 8) at positions 12k-8 to 12k+3: the reason (two boxes), the address and the
    // description of an unusual address.
    static void AddPlace(SectionDescription<R>& section, int k) {
        const int first = 12 * k - 8;
        section.Row({nip_screen::BlockNumber<R>(k).Span(1),
                     Sheet.Boxes(first, Powod[static_cast<std::size_t>(k - 1)]).Span(11)});
        nip_screen::AddAddress(section, first + 1, Sheet);
        section.Row({Sheet.Text(first + 11).MaxLen(80).Span(12)});
    }

    static ScreenDescription<R> Of() {
        ScreenDescription<R> s = nip_screen::SheetWindow<R>("NipC_4Frm", "&Weryfikacja", "BledyGrid");
        s.Opens = {Dictionary::Imiona};
        nip_screen::AddBlockPages<R>(s, Sheet, 4, &AddPlace, 100, &R::P100);
        return s;
    }
};

} // namespace nipc_4screen

// NIP-C of edition 4: up to eight places of business of a taxpayer filing a NIP-1 or NIP-2, on
// two pages like the paper form; the two reasons of a place exclude each other.
template <class R, const NipSheet& S> using NipC_4Screen = DescribedScreen<R, &nipc_4screen::Parts<R, S>::Of>;
