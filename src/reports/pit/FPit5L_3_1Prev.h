#pragma once

// PIT-5L, page 1 of edition 3: the report page over the current record CurrentPit5L_3.

#include "Pit5LSheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5L_3.h"
#include "reports/ReportPage.h"

class TPit5L_3_1Prev : public ReportPage<TPit5L_3> {
public:
    TPit5L_3_1Prev() : ReportPage(Pit5L_3Page1(), &CurrentPit5L_3) {}
};
