#pragma once

// The record classes of the CIT-2 editions, for the record tests that run once per edition,
// from the list of current records (RecordLists.h) by the engine each is written over.

#include "../RecordLists.h"

using Cit2Editions = RecordsOver<Cit2Form>::All;
