#pragma once

// The record classes of the VAT-7 editions of the 2006 design and of the VAT-R editions, for
// the record tests that run once per edition, from the list of current records
// (RecordLists.h) by the engine each is written over. VAT-7 edition 8 is a class of its own,
// not of the engine, and its tests name it.

#include "../RecordLists.h"
#include "records/CurrentVat.h"
#include "records/CurrentVatClasses.h"

using VatRecords = EWIDAR_RECORD_LIST(EWIDAR_CURRENT_VAT);
using Vat7Editions = RecordsOver<VatRecords, Vat7Form>::All;
using VatREditions = RecordsOver<VatRecords, VatRForm>::All;
