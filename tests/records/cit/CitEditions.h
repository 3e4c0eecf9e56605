#pragma once

// The record classes of the CIT-2 editions, for the record tests that run once per edition,
// from the list of current records (RecordLists.h) by the engine each is written over.

#include "../RecordLists.h"
#include "records/CurrentPccCitIft.h"
#include "records/CurrentPccCitIftClasses.h"

using Cit2Editions = RecordsOver<EWIDAR_RECORD_LIST(EWIDAR_CURRENT_PCC_CIT_IFT), Cit2Form>::All;
