#pragma once

// The windows of the PIT screens; a screen that differs in one of their settings says so
// after taking it.

#include "screens/ScreenDescription.h"

namespace pitscreen {

using screens::Utf8;

// The older editions': a fixed dialog storing amounts and boxes at once and the rest before
// verifying and saving, findings as text, the frames of the amounts typed in white, the first
// names opened with the other dictionaries.

template <class R> ScreenDescription<R> OlderDialog(const char* formName, int width, int height) {
    ScreenDescription<R> s =
        ScreenDescription<R>::Dialog(QString::fromLatin1(formName), StoreMode::OlderDialog, width, height);
    s.PaintedKinds = {CellKind::Amount};
    s.Opens = {Dictionary::Imiona};
    return s;
}

// The newer editions': a window with a grid of pages, every value stored before verifying
// and saving, findings as text; the frames of the positions typed in are white, the count
// frames keep the face colour.
template <class R> ScreenDescription<R> GridWindow(const QString& formName) {
    ScreenDescription<R> s = ScreenDescription<R>::Sizeable(formName, StoreMode::BeforeVerify);
    s.PaintedKinds = {CellKind::Amount, CellKind::Text, CellKind::Date, CellKind::Memo};
    return s;
}

} // namespace pitscreen
