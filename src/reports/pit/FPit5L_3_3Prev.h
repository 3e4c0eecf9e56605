#pragma once

// PIT-5L, page 3 of edition 3: the report page over the current record CurrentPit5L_3.

#include "Pit5LSheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5L_3.h"
#include "reports/ReportPage.h"

class TPit5L_3_3Prev : public ReportPage<TPit5L_3> {
public:
    TPit5L_3_3Prev() : ReportPage(Pit5L_3Page3(), &CurrentPit5L_3) {}
};
