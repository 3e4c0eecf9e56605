/*
 * Lays out the NIP-D window of edition 3: a tab with the company's data, one tab for each of three
 * partners and a closing tab for the declarant. AddPartner serves all three partners, working out
 * positions from the partner's number and taking the box setters from the matching row of Setters.
 */
#pragma once

#include "Nip3EdScreen.h"
#include "screens/EntryScreen.h"
#include "sheets/nip/NipSheet.h"

namespace nipd_3screen {

template <class R, const NipSheet& S> struct Parts {

    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    // Holds the three setters that differ between partners, as member pointers, so that one layout
    // function can serve them all.
    struct Wspolnik {
        void (R::*Powod)(int, bool);
        void (R::*Forma)(int, bool);
        void (R::*Rodzaj)(int, bool);
    };
    // Row j - 1 belongs to partner j, and its setters to positions b, b + 2 and b + 3: for partner
    // 2, b is 24 and the setters are those of 24, 26 and 27.
    static constexpr std::array<Wspolnik, 3> Setters = {{
        {&R::SetPowodZgloszenia5, &R::SetFormaUczestnictwa7, &R::SetRodzajPodmiotu8},
        {&R::SetPowodZgloszenia24, &R::SetFormaUczestnictwa26, &R::SetRodzajPodmiotu27},
        {&R::SetPowodZgloszenia43, &R::SetFormaUczestnictwa45, &R::SetRodzajPodmiotu46},
    }};

    // Partner j (1 to 3) at positions b = 19j - 14 to b + 18, on a tab of its own.
    static void AddPartner(ScreenDescription<R>& s, int j, const char* caption, const char* name) {
        // Partner 1 starts at 5 and partner 3 at 43, ending at 61, so the declarant's part follows
        // at 62.
        const int b = 19 * j - 14;
        const Wspolnik& set = Setters[static_cast<std::size_t>(j - 1)];
        SectionDescription<R>& sec = s.AddPage(QString::fromLatin1(caption), QString::fromLatin1(name))
                                         .Add(Sheet.Heading("B."), SectionStyle::Group);
        sec.Row({nip3ed::BlockNumber<R>(j).Span(1), Sheet.Boxes(b, set.Powod, 3).Vertical().Span(7),
                 Sheet.Date(b + 1).Span(4)});
        sec.Row({Sheet.Boxes(b + 2, set.Forma, 5).InColumns(3).Span(12)});
        sec.Row({Sheet.Boxes(b + 3, set.Rodzaj, 3).Vertical().Span(12)});
        sec.Row({Sheet.Text(b + 4).Span(12)});
        sec.Row({Sheet.Text(b + 5).MaxLen(13).Span(4), Sheet.Text(b + 6).Span(8)});
        // The address takes the last twelve of the partner's nineteen positions, b + 7 to b + 18.
        nip3ed::AddAddress<R>(sec, b + 7, {.Limity = &nip3ed::BezLimitow, .WielkoscLiter = true});
    }

    static ScreenDescription<R> Of() {
        ScreenDescription<R> s = nip3ed::GroupBoxWindow<R>("NipDFrm", true, false);

        // The NIP as the main declaration keeps it, hyphens included (see AddKindSheetHead).
        SectionDescription<R>& a = s.AddPage(QStringLiteral("A."), QStringLiteral("TabMain"))
                                       .Add(Sheet.Heading("A."), SectionStyle::Group);
        // Thirteen characters hold ten digits and three hyphens.
        a.Row({Sheet.Text(1).Named(QStringLiteral("FNIP")).MaxLen(13).Span(4),
               Sheet.Text(4).MaxLen(9).Span(4)});
        a.Row({Sheet.Text(2).Span(12)});
        a.Row({Sheet.Text(3).Span(12)});
        AddPartner(s, 1, "B. 2-3", "TabSheet3");
        AddPartner(s, 2, "B. 4-5", "TabSheet4");
        AddPartner(s, 3, "B. 6-7", "TabSheet5");
        nip3ed::AddDeclarant<R>(s.AddPage(QStringLiteral("B. 8 - C."), QStringLiteral("TabSheet6")), Sheet,
                                62, false);
        return s;
    }
};

} // namespace nipd_3screen

// NIP-D of an edition-3 NIP-2: the company's data of the main declaration and three partners.
template <class R, const NipSheet& S> using NipD_3Screen = DescribedScreen<R, &nipd_3screen::Parts<R, S>::Of>;
