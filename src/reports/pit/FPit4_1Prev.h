#pragma once

// PIT-4, page 1 of edition 15: the report page over the current record CurrentPit4.

#include "Pit4Layout.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit4.h"
#include "reports/ReportPage.h"

class TPit4_15_1Prev : public ReportPage<TPit4> {
public:
    TPit4_15_1Prev() : ReportPage(Pit4_15Page1(), &CurrentPit4) {}
};
