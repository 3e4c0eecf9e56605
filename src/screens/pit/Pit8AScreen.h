#pragma once

// What the entry screens of PIT-8A, PIT-11/8B and PIT-13 share: the texts, the address of
// ten parts in three rows (named by role, FKraj ... FPoczta, or by position), the kind of
// payer and the amount formats of the older dialog.

#include "screens/ScreenDescription.h"
#include "screens/SheetCells.h"

#include <array>

namespace pit8ascreen {

inline QString T(const char* text) {
    return QString::fromUtf8(text);
}

// The amount edit's own display (the currency format) and the computed labels.
inline const QString DefaultDisplay;

// The ten parts of an address, from the country at position `first`, in rows of 3, 4 and 3.
template <class R>
void Address(SectionDescription<R>& s, int first, const std::array<QString R::*, 10>& members, bool byRole) {
    using C = ScreenCells<R>;
    static const char* const words[] = {"Kraj",    "Województwo", "Powiat",      "Gmina",        "Ulica",
                                        "Nr domu", "Nr lokalu",   "Miejscowość", "Kod pocztowy", "Poczta"};
    static const char* const roles[] = {"FKraj",    "FWojew", "FPowiat", "FGmina",    "FUlica",
                                        "FPosesja", "FLokal", "FMiasto", "FKodPoczt", "FPoczta"};
    constexpr LookupSource lookups[] = {LookupSource::Kraje, LookupSource::Wojew,  LookupSource::Powiaty,
                                        LookupSource::Gminy, LookupSource::Ulice,  LookupSource::None,
                                        LookupSource::None,  LookupSource::Miasta, LookupSource::None,
                                        LookupSource::Poczty};
    constexpr int spans[] = {4, 4, 4, 4, 4, 2, 2, 5, 2, 5};
    std::vector<CellDescription<R>> row;
    for (std::size_t i = 0; i < 10; ++i) {
        CellDescription<R> c = C::Text(first + static_cast<int>(i), T(words[i]), members[i]).Span(spans[i]);
        if (byRole)
            c = c.Named(QString::fromLatin1(roles[i]));
        if (lookups[i] != LookupSource::None)
            c = c.Completes(lookups[i]);
        if (i == 5 || i == 6 || i == 8)
            c = c.MaxLen(10);
        row.push_back(c);
        if (i == 2 || i == 6 || i == 9) {
            s.Row(std::move(row));
            row.clear();
        }
    }
}

// The payer's address at 9 to 18 (PIT-8A, PIT-11/8B).
template <class R> void PayerAddress(SectionDescription<R>& s) {
    Address<R>(s, 9,
               {&R::P9, &R::P10, &R::P11, &R::P12, &R::P13, &R::P14, &R::P15, &R::P16, &R::P17, &R::P18},
               true);
}

// The kind of payer, position 7, in the record's group; the second kind as the sheet
// captions it.
template <class R> CellDescription<R> KindOfPayer(const CaptionTable& sheet) {
    return ScreenCells<R>::Boxes(7, T("Rodzaj płatnika"), &R::SetRodzajPlatnika,
                                 {T("1. płatnk niebędący osobą fizyczną"), SheetCaption(sheet, 7, 2)});
}

// The header every one of these screens has: a fixed dialog storing amounts and boxes at
// once and the rest before verifying and saving, findings as text, the first names opened
// with the other dictionaries.
template <class R> ScreenDescription<R> OlderDialog(const char* formName, int width, int height) {
    ScreenDescription<R> s;
    s.FormName = QString::fromLatin1(formName);
    s.Store = StoreMode::OlderDialog;
    s.Window = WindowStyle::Labelled;
    s.Findings = FindingsView::Text;
    // Only the frames of the amounts typed in are white.
    s.PaintedKinds = {CellKind::Amount};
    s.WeryfCaption = QStringLiteral("Weryfikacja");
    s.Width = width;
    s.Height = height;
    s.Opens = {Dictionary::Imiona};
    return s;
}

} // namespace pit8ascreen
