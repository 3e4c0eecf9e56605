#pragma once

// PIT-13, page 1: the report page over the current record CurrentPit13.

#include "Pit8ASheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit13.h"
#include "reports/ReportPage.h"

class TPit13_1_10Prev : public ReportPage<TPit13> {
public:
    TPit13_1_10Prev() : ReportPage(Pit13_1_10Page(), &CurrentPit13) {}
};
