#pragma once

// PIT-11/8B, page 2: the report page over the current record CurrentPit11.

#include "Pit8ASheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit11.h"
#include "reports/ReportPage.h"

class TPit11_2_12Prev : public ReportPage<TPit11> {
public:
    TPit11_2_12Prev() : ReportPage(Pit11_2_12Page(), &CurrentPit11) {}
};
