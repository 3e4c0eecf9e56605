#pragma once

// PIT-4, page 1 of edition 16: the report page over the current record CurrentPit4_16.

#include "Pit4Layout.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit4_16.h"
#include "reports/ReportPage.h"

class TPit4_16_1Prev : public ReportPage<TPit4_16> {
public:
    TPit4_16_1Prev() : ReportPage(Pit4_16Page1(), &CurrentPit4_16) {}
};
