#pragma once

// PIT-5, page 2 of edition 14: the report page over the current record CurrentPit5_14.

#include "Pit5Sheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5_14.h"
#include "reports/ReportPage.h"

class TPit5_14_2Prev : public ReportPage<TPit5_14> {
public:
    TPit5_14_2Prev() : ReportPage(Pit5_14Page2(), &CurrentPit5_14) {}
};
