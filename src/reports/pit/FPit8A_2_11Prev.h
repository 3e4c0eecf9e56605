#pragma once

// PIT-8A, page 2: the report page over the current record CurrentPit8A.

#include "Pit8ASheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit8A.h"
#include "reports/ReportPage.h"

class TPit8A_2_11Prev : public ReportPage<TPit8A> {
public:
    TPit8A_2_11Prev() : ReportPage(Pit8A_2_11Page(), &CurrentPit8A) {}
};
