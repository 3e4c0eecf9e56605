#pragma once

// PIT-11/8B, page 1: the report page over the current record CurrentPit11.

#include "Pit8ASheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit11.h"
#include "reports/ReportPage.h"

class TPit11_1_12Prev : public ReportPage<TPit11> {
public:
    TPit11_1_12Prev() : ReportPage(Pit11_1_12Page(), &CurrentPit11) {}
};
