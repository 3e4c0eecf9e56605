#pragma once

// PIT-5, page 4 of edition 13: the report page over the current record CurrentPit5.

#include "Pit5Sheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5.h"
#include "reports/ReportPage.h"

class TPit5_4Prev : public ReportPage<TPit5> {
public:
    TPit5_4Prev() : ReportPage(Pit5_13Page4(), &CurrentPit5) {}
};
