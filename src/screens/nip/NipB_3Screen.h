/*
 * Lays out the NIP-B window of edition 3 as tabs of bank accounts. Of puts the filer's data and
 * account 1 on the first tab, then AccountsPage spreads accounts 2 to 19 over five more, calling
 * AddAccount for each. The last tab also carries the declarant's part.
 */
#pragma once

#include "Nip3EdScreen.h"
#include "screens/EntryScreen.h"
#include "sheets/nip/NipSheet.h"

namespace nipb_3screen {

template <class R, const NipSheet& S> struct Parts {

    using C = ScreenCells<R>;

    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    // Account j (1 to 19) at positions 4j + 1 to 4j + 4.
    static void AddAccount(SectionDescription<R>& section, int j) {
        // Account 1 starts at 5 and account 19 at 77, ending at 80, which is why the declarant's
        // part starts at 81.
        const int b = 4 * j + 1;
        section.Row({nip3ed::BlockNumber<R>(j).Span(1), Sheet.Text(b).Span(11)});
        // The empty note fills the column under the block number, so the second row lines up with
        // the first.
        section.Row({C::Note(QString()).Span(1), Sheet.Text(b + 1).Span(5), Sheet.Text(b + 2).Span(4),
                     nip3ed::Single<R>(b + 3, Sheet(b + 3)).Span(2)});
    }

    // A tab of accounts first to last under the continued heading of part B.
    static ScreenPageDescription<R>& AccountsPage(ScreenDescription<R>& s, const char* caption,
                                                  const char* name, int first, int last) {
        ScreenPageDescription<R>& page = s.AddPage(QString::fromLatin1(caption), QString::fromLatin1(name));
        SectionDescription<R>& b =
            page.Add(Sheet.Heading("B.") + Sheet.Fixed("continued"), SectionStyle::Group);
        for (int j = first; j <= last; ++j)
            AddAccount(b, j);
        // Returned so that the caller can put more sections on the same tab, as Of does for the
        // last one.
        return page;
    }

    static ScreenDescription<R> Of() {
        ScreenDescription<R> s = nip3ed::GroupBoxWindow<R>("NipBFrm", true, true);

        ScreenPageDescription<R>& main = s.AddPage(QStringLiteral("A."), QStringLiteral("TabMain"));
        nip3ed::AddKindSheetHead<R>(main.Add(Sheet.Heading("A."), SectionStyle::Group), Sheet);
        AddAccount(main.Add(Sheet.Heading("B."), SectionStyle::Group), 1);
        // The ranges must join without gaps or overlaps, since each account number fixes the
        // positions its cells use.
        AccountsPage(s, "B.1.", "TabSheet3", 2, 5);
        AccountsPage(s, "B.2.", "TabSheet4", 6, 9);
        AccountsPage(s, "B.3.", "TabSheet5", 10, 13);
        AccountsPage(s, "B.4.", "TabSheet6", 14, 17);
        nip3ed::AddDeclarant<R>(AccountsPage(s, "D, E", "TabSheet11", 18, 19), Sheet, 81, true);
        return s;
    }
};

} // namespace nipb_3screen

// NIP-B of edition 3: the filer's data of the main declaration and nineteen bank accounts.
template <class R, const NipSheet& S> using NipB_3Screen = DescribedScreen<R, &nipb_3screen::Parts<R, S>::Of>;
