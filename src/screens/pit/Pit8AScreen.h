#pragma once

// What the entry screens of PIT-8A, PIT-11/8B and PIT-13 share: the texts, the payer's
// address, the kind of payer and the amount formats of the older dialog.

#include "PitAddress.h"
#include "PitWindow.h"
#include "screens/EntryScreen.h"
#include "screens/ScreenDescription.h"
#include "screens/SheetCells.h"
#include "sheets/pit/Pit8ASheet.h"

#include <array>

// The entry screen of the form of record R over the edition's sheet S; each form describes it
// in its own unit.
template <class R, const Pit8ASheet& S> ScreenDescription<R> Pit8ADescription();
template <class R, const Pit8ASheet& S> using Pit8AScreen = DescribedScreen<R, &Pit8ADescription<R, S>>;

namespace pit8ascreen {

using screens::Utf8;

// The amount edit's own display (the currency format) and the computed labels.
inline const QString DefaultDisplay;

// An entered amount in the edit's own display; a computed one in the currency format.
template <class R> CellDescription<R> AmountCell(int pole) {
    return ScreenCells<R>::Amount(pole, {}, DefaultDisplay);
}
template <class R> CellDescription<R> MoneyLabel(int pole) {
    return ScreenCells<R>::Computed(pole, LabelFormat::Money);
}

// The payer's sections of the older dialogs of PIT-4, PIT-8A and PIT-11/8B: A with the tax
// office (position 6), B with the NIP, the kind of payer (position 7, in the record's group),
// the name and the address at 9 to 18.
template <class R> void AddPayer(ScreenPageDescription<R>& page, const SheetCells<R>& sheet) {
    using C = ScreenCells<R>;
    page.Add(sheet.Heading("A."), SectionStyle::Group)
        .Row({sheet.Text(6, &R::P6).Named(Utf8("FUrzad")).Completes(LookupSource::Urzedy).Span(12)});
    SectionDescription<R>& b = page.Add(sheet.Heading("B."), SectionStyle::Group);
    b.Row({sheet.Text(1, &R::P1).Named(Utf8("FNIP")).MaxLen(13).Span(3),
           sheet.Boxes(7, &R::SetRodzajPlatnika).Span(9)});
    b.Row({sheet.Memo(8, &R::P8).Named(Utf8("FNazwa")).Span(12)});
    b.Row({C::Note(sheet.Heading("B.2.").section(QLatin1Char(' '), 1)).Span(12)});
    pitscreen::AddressRows9(b);
}

using pitscreen::OlderDialog;

// The captions, headings and texts of sheet S as the screen words them.
template <class R, const Pit8ASheet& S>
inline const SheetCells<R> Cells{S.Form.OnScreen, S.Form.Headings, S.Form.Texts};

} // namespace pit8ascreen
