#pragma once

// PIT-5L, page 1 of edition 1: the report page over the current record CurrentPit5L.

#include "Pit5LSheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5L.h"
#include "reports/ReportPage.h"

class TPit5L_1Prev : public ReportPage<TPit5L> {
public:
    TPit5L_1Prev() : ReportPage(Pit5L_1Page1(), &CurrentPit5L) {}
};
