#pragma once

// PIT-4, page 2 of edition 17: the report page over the current record CurrentPit4_17.

#include "Pit4Layout.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit4_17.h"
#include "reports/ReportPage.h"

class TPit4_17_2Prev : public ReportPage<TPit4_17> {
public:
    TPit4_17_2Prev() : ReportPage(Pit4_17Page2(), &CurrentPit4_17) {}
};
