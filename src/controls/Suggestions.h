#pragma once

// The suggestion lists of the data module an editor completes from, as type-ahead sources.
// A list not read yet is read the first time the user types into an editor bound to it, so
// a window that offers all of them opens without reading any; the lists drawn from the
// declaration headers are usually read ahead by then, and kept for the run.

#include "controls/TypeAhead.h"

// The dictionaries the type-ahead completes from.
// Meskie and Zenskie: the male and the female first names only.
enum class LookupSource {
    None,
    Urzedy,
    Kraje,
    Wojew,
    Powiaty,
    Gminy,
    Ulice,
    Miasta,
    Poczty,
    Imiona,
    Meskie,
    Zenskie
};

// The source of a dictionary: its query, its column and the routine that opens it. None
// and Wojew give the fixed voivodeship list.
TypeAheadSource SourceOf(LookupSource lookup);
