#pragma once

#include "NipSheetScreen.h"
#include "screens/EntryScreen.h"
#include "sheets/nip/NipSheet.h"

namespace nipb_4screen {

template <class R, const NipSheet& S> struct Parts {

    using C = ScreenCells<R>;

    static inline const SheetCells<R> Sheet{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

    // The status of each account number, accounts 1 to 10.
    static constexpr std::array<FieldStatus R::*, 10> AccountStatus = {
        &R::P7Status,  &R::P12Status, &R::P17Status, &R::P22Status, &R::P27Status,
        &R::P32Status, &R::P37Status, &R::P42Status, &R::P47Status, &R::P52Status};

    // Account k (1 to 10) at positions 5k-1 to 5k+3: the bank's country, the bank, the holder,
    // the number (checked unless the bank is abroad) and the closing of the account.
    static void AddAccount(SectionDescription<R>& section, int k) {
        const int first = 5 * k - 1;
        section.Row({nip_screen::BlockNumber<R>(k).Span(1), Sheet.Text(first).MaxLen(80).Span(11)});
        section.Row({Sheet.Text(first + 1).MaxLen(80).Span(6), Sheet.Text(first + 2).MaxLen(120).Span(6)});
        CellDescription<R> closing = C::Mark(first + 4);
        closing.Caption = C::PoleCaption(first + 4, Sheet(first + 4));
        section.Row({nip_screen::Number<R>(first + 3, Sheet(first + 3), 120, &R::CheckAccount,
                                           AccountStatus[static_cast<std::size_t>(k - 1)])
                         .Span(9),
                     closing.Span(3)});
    }

    static ScreenDescription<R> Of() {
        ScreenDescription<R> s = nip_screen::SheetWindow<R>("NipB_4Frm", "&Weryfikacja", "DBGrid1");
        nip_screen::AddBlockPages<R>(s, Sheet, 5, &AddAccount, 54, &R::P54);
        return s;
    }
};

} // namespace nipb_4screen

// NIP-B of edition 4: ten bank accounts of a taxpayer filing a NIP-1 or NIP-2, on two pages like
// the paper form; the NIP and each account number show their status.
template <class R, const NipSheet& S> using NipB_4Screen = DescribedScreen<R, &nipb_4screen::Parts<R, S>::Of>;
