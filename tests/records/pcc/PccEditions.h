#pragma once

// The record classes of the PCC-1 editions, for the record tests that run once per edition,
// from the list of current records (RecordLists.h) by the engine each is written over.

#include "../RecordLists.h"
#include "records/CurrentPccCitIft.h"
#include "records/CurrentPccCitIftClasses.h"

using Pcc1Editions = RecordsOver<EWIDAR_RECORD_LIST(EWIDAR_CURRENT_PCC_CIT_IFT), Pcc1Form>::All;
