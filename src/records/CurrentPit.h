#pragma once

// The current records of the PIT forms, X(class of the record, name of the pointer that
// publishes it), one line per edition; their rows are in shell/EditionsPit.h. What reads one
// of them includes this list alone, so that a new edition of another family leaves it as
// it is (CurrentRecordList.h joins the families' lists).

#include "records/CurrentList.h"

#define EWIDAR_CURRENT_PIT(X)                                                                                \
    X(TPit4, CurrentPit4)                                                                                    \
    X(TPit4_16, CurrentPit4_16)                                                                              \
    X(TPit4_17, CurrentPit4_17)                                                                              \
    X(TPit5, CurrentPit5)                                                                                    \
    X(TPit5_14, CurrentPit5_14)                                                                              \
    X(TPit5_15, CurrentPit5_15)                                                                              \
    X(TPit5L, CurrentPit5L)                                                                                  \
    X(TPit5L_2, CurrentPit5L_2)                                                                              \
    X(TPit5L_3, CurrentPit5L_3)                                                                              \
    X(TPit8A, CurrentPit8A)                                                                                  \
    X(TPit11, CurrentPit11)                                                                                  \
    X(TPit13, CurrentPit13)

EWIDAR_CURRENT_PIT(EWIDAR_CURRENT_CLASS)

EWIDAR_CURRENT_PIT(EWIDAR_CURRENT_POINTER)
