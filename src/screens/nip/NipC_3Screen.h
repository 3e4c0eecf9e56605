/*
 * Lays out the NIP-C window of edition 3, with eight places of business spread over tabs. Of puts
 * place 1 beside the filer's data, then PlacesPage opens a tab and returns its section, into which
 * AddPlace writes one or two places. The declarant's part closes the last tab.
 */
#pragma once

#include "Nip3EdScreen.h"
#include "screens/EntryScreen.h"
#include "sheets/nip/NipSheet.h"

namespace nipc_3screen {

template <class R, const NipSheet& S> struct Parts {

    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    // The setter of the reason of each place, places 1 to 8.
    static constexpr std::array<void (R::*)(int, bool), 8> Powod = {
        &R::SetPowodAdresu5,  &R::SetPowodAdresu18, &R::SetPowodAdresu31, &R::SetPowodAdresu44,
        &R::SetPowodAdresu57, &R::SetPowodAdresu70, &R::SetPowodAdresu83, &R::SetPowodAdresu96};

    // Place j (1 to 8) at positions b = 13j - 8 to b + 12: the reason and the address.
    static void AddPlace(SectionDescription<R>& section, int j) {
        // Thirteen positions a place: the first starts at 5, the eighth at 96 and ends at 108,
        // just before the declarant's 109.
        const int b = 13 * j - 8;
        // The setter must belong to position b: for j = 2, b is 18 and index 1 gives
        // SetPowodAdresu18. A j outside 1 to 8 would index past the array.
        section.Row({nip3ed::BlockNumber<R>(j).Span(1),
                     Sheet.Boxes(b, Powod[static_cast<std::size_t>(j - 1)], 2).Vertical().Span(11)});
        nip3ed::AddAddress<R>(section, b + 1, {.Limity = &nip3ed::BezLimitow, .WielkoscLiter = true});
    }

    static SectionDescription<R>& PlacesPage(ScreenDescription<R>& s, const char* caption, const char* name) {
        return s.AddPage(QString::fromLatin1(caption), QString::fromLatin1(name))
            .Add(Sheet.Heading("B."), SectionStyle::Group);
    }

    static ScreenDescription<R> Of() {
        ScreenDescription<R> s = nip3ed::GroupBoxWindow<R>("NipCFrm", true, false);

        ScreenPageDescription<R>& main = s.AddPage(QStringLiteral("A."), QStringLiteral("TabMain"));
        nip3ed::AddKindSheetHead<R>(main.Add(Sheet.Heading("A."), SectionStyle::Group), Sheet);
        AddPlace(main.Add(Sheet.Heading("B."), SectionStyle::Group), 1);
        SectionDescription<R>& b23 = PlacesPage(s, "B. 2-3", "TabSheet3");
        AddPlace(b23, 2);
        AddPlace(b23, 3);
        SectionDescription<R>& b45 = PlacesPage(s, "B. 4-5", "TabSheet4");
        AddPlace(b45, 4);
        AddPlace(b45, 5);
        SectionDescription<R>& b67 = PlacesPage(s, "B. 6-7", "TabSheet5");
        AddPlace(b67, 6);
        AddPlace(b67, 7);
        AddPlace(PlacesPage(s, "B. 8 - C.", "TabSheet6"), 8);
        // Pages.back() is the tab PlacesPage has just added for place 8, so no page may be added
        // between these two calls.
        nip3ed::AddDeclarant<R>(s.Pages.back(), Sheet, 109, true);
        return s;
    }
};

} // namespace nipc_3screen

// NIP-C of edition 3: the filer's data of the main declaration and eight places of business.
template <class R, const NipSheet& S> using NipC_3Screen = DescribedScreen<R, &nipc_3screen::Parts<R, S>::Of>;
