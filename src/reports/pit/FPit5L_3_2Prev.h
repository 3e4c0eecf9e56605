#pragma once

// PIT-5L, page 2 of edition 3: the report page over the current record CurrentPit5L_3.

#include "Pit5LSheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5L_3.h"
#include "reports/ReportPage.h"

class TPit5L_3_2Prev : public ReportPage<TPit5L_3> {
public:
    TPit5L_3_2Prev() : ReportPage(Pit5L_3Page2(), &CurrentPit5L_3) {}
};
