#pragma once

// The current records of the PCC-1, PCC-2, CIT-2 and IFT-1, X(class of the record, name of the pointer that
// publishes it), one line per edition; their rows are in shell/EditionsPccCitIft.h. What reads one
// of them includes this list alone, so that a new edition of another family leaves it as
// it is (CurrentRecordList.h joins the families' lists).

#include "records/CurrentList.h"

#define EWIDAR_CURRENT_PCC_CIT_IFT(X)                                                                        \
    X(TPcc1, CurrentPcc1)                                                                                    \
    X(TPCC2, CurrentPCC2)                                                                                    \
    X(TCit2, CurrentCit2)                                                                                    \
    X(TIft1, CurrentIft1)

EWIDAR_CURRENT_PCC_CIT_IFT(EWIDAR_CURRENT_CLASS)

EWIDAR_CURRENT_PCC_CIT_IFT(EWIDAR_CURRENT_POINTER)
