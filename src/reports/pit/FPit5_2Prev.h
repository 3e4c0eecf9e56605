#pragma once

// PIT-5, page 2 of edition 13: the report page over the current record CurrentPit5.

#include "Pit5Sheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5.h"
#include "reports/ReportPage.h"

class TPit5_2Prev : public ReportPage<TPit5> {
public:
    TPit5_2Prev() : ReportPage(Pit5_13Page2(), &CurrentPit5) {}
};
