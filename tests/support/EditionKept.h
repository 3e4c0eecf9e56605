#pragma once

// What a test keeps by edition number: the entry of an edition, else of the edition numbered
// next below it, the neighbour a new edition is made from. So a new edition is held to its
// neighbour's data until it differs, and needs an entry of its own only then (as the table of
// editions' kept titles are found by KeptTitle).

#include <functional>
#include <iterator>

// The number of an edition's text, "17" as 17 ("04" as 4); 0 for a text without one.
constexpr int EditionNumber(const char* wersja) {
    int n = 0;
    for (; *wersja >= '0' && *wersja <= '9'; ++wersja)
        n = 10 * n + (*wersja - '0');
    return n;
}
constexpr int EditionNumber(int number) {
    return number;
}

// The number of the record class R's edition (its Wersja).
template <class R> constexpr int EditionNumber() {
    return EditionNumber(R::Wersja);
}

// An entry's Edition, the edition it is kept for.
struct EntryEdition {
    template <class T> constexpr auto operator()(const T& entry) const { return entry.Edition; }
};

// Of `entries`, each of the edition `editionOf` gives (a number or its text; the entry's
// Edition by default), the one of `edition`, else the one of the edition numbered next below
// it; null when every entry is of a later edition.
template <class Entries, class EditionOf = EntryEdition>
auto KeptForEdition(const Entries& entries, int edition, EditionOf editionOf = {}) {
    const auto numberOf = [&](const auto& e) { return EditionNumber(std::invoke(editionOf, e)); };
    decltype(&*std::begin(entries)) found = nullptr;
    for (const auto& e : entries)
        if (const int n = numberOf(e); n <= edition && (!found || n > numberOf(*found)))
            found = &e;
    return found;
}
