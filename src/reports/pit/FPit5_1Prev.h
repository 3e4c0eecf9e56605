#pragma once

// PIT-5, page 1 of edition 13: the report page over the current record CurrentPit5.

#include "Pit5Sheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5.h"
#include "reports/ReportPage.h"

class TPit5_1Prev : public ReportPage<TPit5> {
public:
    TPit5_1Prev() : ReportPage(Pit5_13Page1(), &CurrentPit5) {}
};
