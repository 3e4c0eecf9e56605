#pragma once

// The window of the PIT screens of the older editions: a fixed dialog storing amounts and
// boxes at once and the rest before verifying and saving, findings as text, the frames of
// the amounts typed in white, the first names opened with the other dictionaries. A screen
// that differs in one of these says so after taking it.

#include "screens/ScreenDescription.h"

namespace pitscreen {

template <class R> ScreenDescription<R> OlderDialog(const char* formName, int width, int height) {
    ScreenDescription<R> s;
    s.FormName = QString::fromLatin1(formName);
    s.Store = StoreMode::OlderDialog;
    s.Window = WindowStyle::Labelled;
    s.Findings = FindingsView::Text;
    s.PaintedKinds = {CellKind::Amount};
    s.WeryfCaption = QStringLiteral("Weryfikacja");
    s.Width = width;
    s.Height = height;
    s.Opens = {Dictionary::Imiona};
    return s;
}

} // namespace pitscreen
