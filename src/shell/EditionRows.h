#pragma once

// Every row of the table of editions (EditionTable.h), for the tests and tools that meet
// every edition: the families' rows in the order the declarations list tries them. A unit
// that needs one family includes that family's Editions*.h alone.

#include "EditionsNip.h"
#include "EditionsPccCitIft.h"
#include "EditionsPit.h"
#include "EditionsVat.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace declaration_forms {

// Calls visit with every row, each typed by its screen, record and keys.
template <class Visit> void EveryRow(Visit&& visit) {
    NipRows(visit);
    PitRows(visit);
    VatRows(visit);
    PccCitIftRows(visit);
}

// Calls visit with every row of the kind of declaration `kind`, in the same order.
template <class Visit> void RowsOfKind(std::uint8_t kind, Visit&& visit) {
    EveryRow([&](const auto& row) {
        if (row.Kind == kind)
            visit(row);
    });
}

namespace edition_rows {
template <template <class> class Form, class S> void WrittenOver(const Form<S>*);
// Whether the record class R is written over its family's engine Form (TPit4_17 over
// Pit4Form<TPit4_17>).
template <class R, template <class> class Form>
concept RecordOf = requires(const R* r) {
    WrittenOver<Form>(r);
};
} // namespace edition_rows

// Calls visit with every row of the kind `kind` whose record is written over Form, typed so
// that visit may use what Form gives (RowsOfKind<Pit4Form>(Kind::Pit4, ...)); a row of the
// kind whose record is not throws, so that no edition of the kind is passed over.
template <template <class> class Form, class Visit> void RowsOfKind(std::uint8_t kind, Visit&& visit) {
    EveryRow([&](const auto& row) {
        using R = std::remove_cvref_t<decltype(**row.Current)>;
        if (row.Kind != kind)
            return;
        if constexpr (edition_rows::RecordOf<R, Form>)
            visit(row);
        else
            throw std::logic_error("a row whose record is not written over its family's engine");
    });
}

// Calls visit with every current record a row reads, once each, as the class its rows read
// it as (a VAT-UE/B sheet as a VAT-UE/A sheet), while CurrentRecords holds them.
template <class Visit> void EveryCurrent(Visit&& visit) {
    std::vector<const void*> met;
    EveryRow([&](const auto& row) {
        const void* current = row.Current;
        if (std::find(met.begin(), met.end(), current) != met.end())
            return;
        met.push_back(current);
        visit(**row.Current);
    });
}

// Where a test that keeps what it expects of the editions by their rows' titles finds what it
// expects of the row `title`: under the row's own title; else under its form's name alone
// ("NIP-1"), kept for every edition of the form; else where it finds it for the edition of the
// form numbered next below, the neighbour a new edition is made from. So a new edition that
// its neighbour's expectations fit needs no entry of its own, and one they do not fit fails
// against them. Empty when nothing is kept for it.
inline QString KeptTitle(const QString& title, const std::function<bool(const QString&)>& kept) {
    struct Row {
        QString Title;
        std::uint8_t Kind;
        int Edition;
    };
    std::vector<Row> rows;
    EveryRow([&rows](const auto& row) {
        rows.push_back({row.Title(), row.Kind, QString::fromLatin1(row.Edition).toInt()});
    });
    auto own = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.Title == title; });
    for (const Row* at = own == rows.end() ? nullptr : &*own; at;) {
        if (kept(at->Title))
            return at->Title;
        if (const QString form = EditionTitle(at->Kind, {}); kept(form))
            return form;
        const Row* below = nullptr;
        for (const Row& r : rows)
            if (r.Kind == at->Kind && r.Edition < at->Edition && (!below || r.Edition > below->Edition))
                below = &r;
        at = below;
    }
    return {};
}

// Whether a title a test keeps an entry under names a row or the form of one.
inline bool NamesRowOrForm(const QString& key) {
    bool named = false;
    EveryRow(
        [&](const auto& row) { named = named || row.Title() == key || EditionTitle(row.Kind, {}) == key; });
    return named;
}

} // namespace declaration_forms
