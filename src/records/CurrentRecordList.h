#pragma once

// Every current record, the families' lists one after another (CurrentNip.h, CurrentPit.h,
// CurrentVat.h, CurrentPccCitIft.h), for what must meet them all: the records CurrentRecords
// owns and the check that every record serves a row of the table of editions. What reads one
// family's records includes that family's list instead, so that a new edition rebuilds only
// what reads its family's records.

#include "records/CurrentNip.h"
#include "records/CurrentPccCitIft.h"
#include "records/CurrentPit.h"
#include "records/CurrentVat.h"

#define EWIDAR_CURRENT_RECORDS(X)                                                                            \
    EWIDAR_CURRENT_NIP(X) EWIDAR_CURRENT_PIT(X) EWIDAR_CURRENT_VAT(X) EWIDAR_CURRENT_PCC_CIT_IFT(X)
