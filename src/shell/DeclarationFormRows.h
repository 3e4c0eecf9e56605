#pragma once

// How the rows of the table of DeclarationForms.h are made, for the units that make the
// rows of one family each: every row names its screen class and its current record, and
// only the unit of that family includes their headers.

#include "DeclarationForms.h"

#include <climits>
#include <vector>

namespace declaration_forms {

// Calls f with the keys in the order a screen or a record of that kind takes them.
template <KeyOrder O, class F> decltype(auto) WithKeys(const DeclarationKeys& k, F&& f) {
    if constexpr (O == KeyOrder::PitClient)
        return f(k.PitId, k.PodatId);
    else if constexpr (O == KeyOrder::FirmaClientPeriod)
        return f(k.Firma, k.PodatId, k.Rok, k.Mies);
    else if constexpr (O == KeyOrder::ClientPeriod)
        return f(k.PodatId, k.Rok, k.Mies);
    else if constexpr (O == KeyOrder::PitClientPeriod)
        return f(k.PitId, k.PodatId, k.Rok, k.Mies);
    else
        return f(k.GlPitId, k.PitId);
}

// Creates the screen for one command, opens it modally with the keys and frees it.
template <class Screen, KeyOrder O> ScreenOpener Opens() {
    return [](QWidget* parent, const DeclarationKeys& k) {
        Screen screen(parent);
        return WithKeys<O>(k, [&screen](auto... keys) { return screen.Execute(keys...); });
    };
}

// Creates the one screen of several attachment kinds and runs it for this kind.
template <class Screen, int (Screen::*Execute)(int, int)> ScreenOpener OpensSheet() {
    return [](QWidget* parent, const DeclarationKeys& k) {
        Screen screen(parent);
        return (screen.*Execute)(k.GlPitId, k.PitId);
    };
}

// Loads the current record the pointer names (set when the list creates the records).
template <KeyOrder O, class R> RecordLoader Loads(R* const* current) {
    return [current](const DeclarationKeys& k) {
        WithKeys<O>(k, [current](auto... keys) { (*current)->Load(keys...); });
    };
}

constexpr int Since = INT_MIN;
constexpr int Ever = INT_MAX;

// One edition of a form: the rules of each command, then what serves it.
FormEdition FormRow(std::uint8_t kind, const QString& edition, EditionMatch created, EditionMatch reopened,
                    EditionMatch previewed, EditionMatch printed, ScreenOpener open, RecordLoader load,
                    std::vector<PageRoutine> printPages = {}, PageMaker reportPages = nullptr);

// An attachment edition, chosen by the edition text of its main declaration when it is
// created and by its own afterwards.
FormEdition Attachment(std::uint8_t kind, const QString& edition, ScreenOpener open, RecordLoader load,
                       std::vector<PageRoutine> printPages, PageMaker reportPages);

// The rows of each family, in the order the table holds them.
std::vector<FormEdition> NipEditions();
std::vector<FormEdition> PitEditions();
std::vector<FormEdition> VatEditions();
std::vector<FormEdition> PccCitIftEditions();

} // namespace declaration_forms
