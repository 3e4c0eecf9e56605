#pragma once

// PIT-13, page 2: the report page over the current record CurrentPit13.

#include "Pit8ASheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit13.h"
#include "reports/ReportPage.h"

class TPit13_2_10Prev : public ReportPage<TPit13> {
public:
    TPit13_2_10Prev() : ReportPage(Pit13_2_10Page(), &CurrentPit13) {}
};
