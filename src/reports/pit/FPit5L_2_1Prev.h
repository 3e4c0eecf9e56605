#pragma once

// PIT-5L, page 1 of edition 2: the report page over the current record CurrentPit5L_2.

#include "Pit5LSheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5L_2.h"
#include "reports/ReportPage.h"

class TPit5L_2_1Prev : public ReportPage<TPit5L_2> {
public:
    TPit5L_2_1Prev() : ReportPage(Pit5L_2Page1(), &CurrentPit5L_2) {}
};
