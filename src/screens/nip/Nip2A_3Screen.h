/*
 * Describes a window with the company's data on the first tab, four tabs of the same layout for
 * the units and a last tab for the declarant. Of() creates the window, fills the first tab itself,
 * calls AddUnit for k = 1 to 4 and ends with AddDeclarant. Cells are found by position number, so
 * the block arithmetic in AddUnit must agree with the sheet S.
 */
#pragma once

#include "Nip3EdScreen.h"
#include "screens/EntryScreen.h"
#include "sheets/nip/NipSheet.h"

#include <string>

namespace nip2a_3screen {

template <class R, const NipSheet& S> struct Parts {

    using C = ScreenCells<R>;

    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    // Entry k - 1 serves unit k; the setters' numbers are the starts of the blocks, 5, 22, 39 and
    // 56.
    static constexpr std::array<void (R::*)(int, bool), 4> Powod = {
        &R::SetPowodZgloszenia5, &R::SetPowodZgloszenia22, &R::SetPowodZgloszenia39,
        &R::SetPowodZgloszenia56};
    // The names are listed because they follow no formula: the fourth unit uses "TabSheet1".
    static constexpr std::array<const char*, 4> Tabs = {"TabSheet3", "TabSheet4", "TabSheet5", "TabSheet1"};

    // Unit k (1 to 4) at positions b = 17k - 12 to b + 16, on a tab of its own.
    static void AddUnit(ScreenDescription<R>& s, int k) {
        // Seventeen positions per unit: k = 1 gives 5 to 21 and k = 4 gives 56 to 72, so the
        // declarant starts at 73. The index k - 1 is not checked, so k must stay within 1 to 4.
        const int b = 17 * k - 12;
        SectionDescription<R>& sec =
            s.AddPage(QStringLiteral("B.%1.").arg(k),
                      QString::fromLatin1(Tabs[static_cast<std::size_t>(k - 1)]))
                .Add(Sheet.Heading(("B." + std::to_string(k) + ".").c_str()), SectionStyle::Group);
        sec.Row({Sheet.Boxes(b, Powod[static_cast<std::size_t>(k - 1)], 3).Span(12)});
        sec.Row({Sheet.Text(b + 1).Span(12)});
        sec.Row({Sheet.Text(b + 2).Span(12)});
        sec.Row({Sheet.Text(b + 3).Masked(QStringLiteral("999-99-99-999;1;_")).Span(4),
                 Sheet.Text(b + 4).Masked(QStringLiteral("999999999-99999;1;_")).Span(8)});
        sec.Row({C::Note(Sheet.Fixed("unit address")).Span(12)});
        // The address fills the last twelve positions of the block, b + 5 to b + 16.
        nip3ed::AddAddress<R>(sec, b + 5, {.Limity = &nip3ed::BezLimitow, .WielkoscLiter = true});
    }

    static ScreenDescription<R> Of() {
        ScreenDescription<R> s = nip3ed::GroupBoxWindow<R>("Nip2AFrm", false, false);

        SectionDescription<R>& a = s.AddPage(QStringLiteral("A."), QStringLiteral("TabMain"))
                                       .Add(Sheet.Heading("A."), SectionStyle::Group);
        a.Row(
            {Sheet.Text(1).Named(QStringLiteral("FNIP")).Masked(QStringLiteral("999-99-99-999;1;_")).Span(4),
             Sheet.Text(4).MaxLen(9).Span(4)});
        a.Row({Sheet.Text(2).Span(12)});
        a.Row({Sheet.Text(3).Span(12)});
        for (int k = 1; k <= 4; ++k)
            AddUnit(s, k);
        nip3ed::AddDeclarant<R>(s.AddPage(QStringLiteral("C."), QStringLiteral("TabSheet6")), Sheet, 73,
                                true);
        return s;
    }
};

} // namespace nip2a_3screen

// NIP-2/A of an edition-3 NIP-2: the company's data of the main declaration and up to four
// separate internal units, a tab each.
template <class R, const NipSheet& S>
using Nip2A_3Screen = DescribedScreen<R, &nip2a_3screen::Parts<R, S>::Of>;
