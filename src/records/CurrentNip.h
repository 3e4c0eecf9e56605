#pragma once

// The current records of the NIP forms, X(class of the record, name of the pointer that
// publishes it), one line per edition; their rows are in shell/EditionsNip.h. What reads one
// of them includes this list alone, so that a new edition of another family leaves it as
// it is (CurrentRecordList.h joins the families' lists).

#include "records/CurrentList.h"

#define EWIDAR_CURRENT_NIP(X)                                                                                \
    X(TNip1, CurrentNip1)                                                                                    \
    X(TNip1_4, CurrentNip1_4)                                                                                \
    X(TNip2, CurrentNip2)                                                                                    \
    X(TNip2_4, CurrentNip2_4)                                                                                \
    X(TNip3, CurrentNip3)                                                                                    \
    X(TNip3_4, CurrentNip3_4)                                                                                \
    X(TNip1A, CurrentNip1A)                                                                                  \
    X(TNip2A, CurrentNip2A)                                                                                  \
    X(TNip2A_4, CurrentNip2A_4)                                                                              \
    X(TNipB, CurrentNipB)                                                                                    \
    X(TNipB_4, CurrentNipB_4)                                                                                \
    X(TNipC, CurrentNipC)                                                                                    \
    X(TNipC_4, CurrentNipC_4)                                                                                \
    X(TNipD, CurrentNipD)                                                                                    \
    X(TNipD_4, CurrentNipD_4)

EWIDAR_CURRENT_NIP(EWIDAR_CURRENT_CLASS)

EWIDAR_CURRENT_NIP(EWIDAR_CURRENT_POINTER)
