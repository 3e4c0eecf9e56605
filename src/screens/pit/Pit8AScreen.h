#pragma once

// What the entry screens of PIT-8A, PIT-11/8B and PIT-13 share: the texts, the payer's
// address, the kind of payer and the amount formats of the older dialog.

#include "OlderDialog.h"
#include "PitAddress.h"
#include "screens/ScreenDescription.h"
#include "screens/SheetCells.h"

#include <array>

namespace pit8ascreen {

inline QString T(const char* text) {
    return QString::fromUtf8(text);
}

// The amount edit's own display (the currency format) and the computed labels.
inline const QString DefaultDisplay;

// The payer's address at 9 to 18 (PIT-8A, PIT-11/8B).
template <class R> void PayerAddress(SectionDescription<R>& s) {
    pitscreen::AddressRows9(s);
}

// The kind of payer, position 7, in the record's group; the second kind as the sheet
// captions it.
template <class R> CellDescription<R> KindOfPayer(const CaptionTable& sheet) {
    return ScreenCells<R>::Boxes(7, T("Rodzaj płatnika"), &R::SetRodzajPlatnika,
                                 {T("1. płatnk niebędący osobą fizyczną"), SheetCaption(sheet, 7, 2)});
}

using pitscreen::OlderDialog;

} // namespace pit8ascreen
