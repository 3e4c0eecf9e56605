#pragma once

// The record classes of the PIT-4, PIT-5 and PIT-5L editions, for the record tests that run
// once per edition, from the list of current records (RecordLists.h) by the engine each is
// written over.

#include "../RecordLists.h"

using Pit4Editions = RecordsOver<Pit4Form>::All;
using Pit5Editions = RecordsOver<Pit5Common>::All;
using Pit5LEditions = RecordsOver<Pit5LForm>::All;

// The edition's number of the record class R (its Wersja, "17" as 17). A test that tells
// editions apart says "from edition N on" with it, so that a later edition is held to the
// newest one's rules until it differs.
template <class R> constexpr int EditionNumber() {
    int n = 0;
    for (const char* c = R::Wersja; *c >= '0' && *c <= '9'; ++c)
        n = n * 10 + (*c - '0');
    return n;
}
