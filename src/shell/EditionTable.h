#pragma once

// The table of form editions: one row for each edition of each form the declarations list
// knows, typed by its entry screen and the record the screen edits, listed once by family
// (EditionsNip.h, EditionsPit.h, EditionsVat.h, EditionsPccCitIft.h) in the order the list
// tries them. A row says which declarations each command takes it for, how the screen and
// the record take the keys, its current record, its sheet, what its overprint prints page by
// page and its report pages; the declarations list (DeclarationForms) and the form tests
// make what they need from the same rows.

#include "DeclarationForms.h"
#include "overprint/OverprintPage.h"
#include "records/RegisterCuts.h"
#include "sheets/FormSheet.h"

#include <climits>
#include <span>
#include <vector>

namespace declaration_forms {

constexpr int Since = INT_MIN;
constexpr int Ever = INT_MAX;

// Which declarations each command of the list takes an edition for.
struct EditionRules {
    EditionMatch New, Edit, Preview, Print;
};

// A form of one edition: every declaration of its kind.
EditionRules OneEdition();
// An edition numbered n: new declarations of the years first to last, stored ones by the
// number.
EditionRules Numbered(int n, int first, int last);

inline constexpr bool Person = true, Company = false;

// An edition whose screen and record take the keys in the order Keys.
template <class Screen, class R, KeyOrder Keys> struct EditionRow {
    std::uint8_t Kind = 0;
    const char* Edition = ""; // as the user knows it: "9", "4"; empty for a form of one edition
    int Main = -1;            // the kind of declaration it is attached to; -1 for a declaration
    bool OfPerson = false;    // filed by a person rather than a company
    EditionRules Rules;
    R* const* Current = nullptr;
    FormSheet Sheet;
    Printout<R> Overprint;           // its print jobs and what each page prints
    PageMaker ReportPages = nullptr; // the preview's pages
    ScreenOpener Open = {};          // where the screen opens otherwise than by Keys
    RecordLoader Load = {};          // where another current record than Current's serves it

    // "VAT-7 (9)", or the kind's name alone for a form of one edition.
    QString Title() const;
    // The kind of declaration it belongs to: its own, or the one it is attached to.
    std::uint8_t MainKind() const { return Main < 0 ? Kind : static_cast<std::uint8_t>(Main); }
    // What each page of the overprint prints, page 1 first.
    std::vector<std::span<const PrintItem<R>>> PrintItems() const {
        std::vector<std::span<const PrintItem<R>>> pages;
        for (int p = 1; p <= static_cast<int>(Overprint.Pages.size()); ++p)
            pages.push_back(Overprint.Items(p));
        return pages;
    }
};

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

// The one screen of several attachment kinds, run for one of them.
template <class Screen, int (Screen::*Execute)(int, int)> ScreenOpener OpensSheet() {
    return [](QWidget* parent, const DeclarationKeys& k) {
        Screen screen(parent);
        return (screen.*Execute)(k.GlPitId, k.PitId);
    };
}

// The declarations list's row of an edition: its screen created for one command, opened
// modally with the keys and freed; its current record loaded with them.
template <class Screen, class R, KeyOrder Keys> FormEdition ListRow(const EditionRow<Screen, R, Keys>& row) {
    FormEdition e;
    e.Kind = row.Kind;
    e.Edition = QString::fromLatin1(row.Edition);
    e.New = row.Rules.New;
    e.Edit = row.Rules.Edit;
    e.Preview = row.Rules.Preview;
    e.Print = row.Rules.Print;
    e.Open = row.Open;
    if (!e.Open)
        e.Open = [](QWidget* parent, const DeclarationKeys& k) {
            Screen screen(parent);
            return WithKeys<Keys>(k, [&screen](auto... keys) { return screen.Execute(keys...); });
        };
    e.LoadCurrent = row.Load;
    if (!e.LoadCurrent)
        e.LoadCurrent = [current = row.Current](const DeclarationKeys& k) {
            WithKeys<Keys>(k, [current](auto... keys) { (*current)->Load(keys...); });
        };
    e.PrintPages.assign(row.Overprint.Pages.begin(), row.Overprint.Pages.end());
    e.ReportPagesOf = row.ReportPages;
    e.RegisterCuts = [current = row.Current] {
        return current && *current ? record::RegisterCuts(**current) : std::vector<CutValue>{};
    };
    return e;
}

// The declarations list's rows of a family's rows, `rows` calling its argument with each.
template <class Rows> std::vector<FormEdition> ListRows(Rows rows) {
    std::vector<FormEdition> list;
    rows([&list](const auto& row) { list.push_back(ListRow(row)); });
    return list;
}

// The declarations list's rows of each family, each made in a unit of its own.
std::vector<FormEdition> NipEditions();
std::vector<FormEdition> PitEditions();
std::vector<FormEdition> VatEditions();
std::vector<FormEdition> PccCitIftEditions();

template <class Screen, class R, KeyOrder Keys> QString EditionRow<Screen, R, Keys>::Title() const {
    return EditionTitle(Kind, QString::fromLatin1(Edition));
}

} // namespace declaration_forms
