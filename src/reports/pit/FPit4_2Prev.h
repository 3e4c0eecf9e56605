#pragma once

// PIT-4, page 2 of edition 15: the report page over the current record CurrentPit4.

#include "Pit4Layout.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit4.h"
#include "reports/ReportPage.h"

class TPit4_15_2Prev : public ReportPage<TPit4> {
public:
    TPit4_15_2Prev() : ReportPage(Pit4_15Page2(), &CurrentPit4) {}
};
