#pragma once

// PIT-5, page 3 of edition 15: the report page over the current record CurrentPit5_15.

#include "Pit5Sheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5_15.h"
#include "reports/ReportPage.h"

class TPit5_15_3Prev : public ReportPage<TPit5_15> {
public:
    TPit5_15_3Prev() : ReportPage(Pit5_15Page3(), &CurrentPit5_15) {}
};
