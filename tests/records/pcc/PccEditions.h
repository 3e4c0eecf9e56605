#pragma once

// The record classes of the PCC-1 editions, for the record tests that run once per edition,
// from the list of current records (RecordLists.h) by the engine each is written over.

#include "../RecordLists.h"

using Pcc1Editions = RecordsOver<Pcc1Form>::All;
