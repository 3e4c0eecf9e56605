#pragma once

// The record classes of the PIT-4, PIT-5 and PIT-5L editions, for the record tests that run
// once per edition, from the list of current records (RecordLists.h) by the engine each is
// written over.

#include "../RecordLists.h"
#include "records/CurrentPit.h"
#include "records/CurrentPitClasses.h"
#include "support/EditionKept.h"

using PitRecords = EWIDAR_RECORD_LIST(EWIDAR_CURRENT_PIT);
using Pit4Editions = RecordsOver<PitRecords, Pit4Form>::All;
using Pit5Editions = RecordsOver<PitRecords, Pit5Common>::All;
using Pit5LEditions = RecordsOver<PitRecords, Pit5LForm>::All;
