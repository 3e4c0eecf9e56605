#pragma once

// PIT-5, page 1 of edition 14: the report page over the current record CurrentPit5_14.

#include "Pit5Sheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5_14.h"
#include "reports/ReportPage.h"

class TPit5_14_1Prev : public ReportPage<TPit5_14> {
public:
    TPit5_14_1Prev() : ReportPage(Pit5_14Page1(), &CurrentPit5_14) {}
};
