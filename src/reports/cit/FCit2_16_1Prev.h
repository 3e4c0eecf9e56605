#pragma once

// CIT-2 of edition 16, page 1: the report page over the current record CurrentCit2.

#include "Cit2Layout.h"
#include "records/CurrentRecords.h"
#include "records/cit/TCit2.h"
#include "reports/ReportPage.h"

class TCit2_16_1Prev : public ReportPage<TCit2> {
public:
    TCit2_16_1Prev() : ReportPage(Cit2_16Page1(), &CurrentCit2) {}
};
