#pragma once

// PIT-4, page 2 of edition 16: the report page over the current record CurrentPit4_16.

#include "Pit4Layout.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit4_16.h"
#include "reports/ReportPage.h"

class TPit4_16_2Prev : public ReportPage<TPit4_16> {
public:
    TPit4_16_2Prev() : ReportPage(Pit4_16Page2(), &CurrentPit4_16) {}
};
