#pragma once

// The current records of the VAT forms, X(class of the record, name of the pointer that
// publishes it), one line per edition; their rows are in shell/EditionsVat.h. What reads one
// of them includes this list alone, so that a new edition of another family leaves it as
// it is (CurrentRecordList.h joins the families' lists).

#include "records/CurrentList.h"

#define EWIDAR_CURRENT_VAT(X)                                                                                \
    X(TVatR, CurrentVatR)                                                                                    \
    X(TVatZ_4, CurrentVatZ_4)                                                                                \
    X(TVatRUE, CurrentVatRUE)                                                                                \
    X(TVat7, CurrentVat7)                                                                                    \
    X(TVat7_9, CurrentVat7_9)                                                                                \
    X(TVatUE, CurrentVatUE)                                                                                  \
    X(TVatUEA, CurrentVatUEA)                                                                                \
    X(TVatUEB, CurrentVatUEB)

EWIDAR_CURRENT_VAT(EWIDAR_CURRENT_CLASS)

// A VAT-UE/B sheet is published as the VAT-UE/A sheet it is derived from, which its edition's
// row, pages and overprint read it as.
template <> struct PublishedAs<TVatUEB> { using Type = TVatUEA; };

EWIDAR_CURRENT_VAT(EWIDAR_CURRENT_POINTER)
