#pragma once

// PIT-5, page 2 of edition 15: the report page over the current record CurrentPit5_15.

#include "Pit5Sheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5_15.h"
#include "reports/ReportPage.h"

class TPit5_15_2Prev : public ReportPage<TPit5_15> {
public:
    TPit5_15_2Prev() : ReportPage(Pit5_15Page2(), &CurrentPit5_15) {}
};
