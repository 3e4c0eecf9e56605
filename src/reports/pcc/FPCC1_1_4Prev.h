#pragma once

// PCC-1, page 1: the report page over the current record CurrentPcc1.

#include "Pcc1Layout.h"
#include "records/CurrentRecords.h"
#include "records/pcc/TPcc1.h"
#include "reports/ReportPage.h"

class TPCC1_1_4Prev : public ReportPage<TPcc1> {
public:
    TPCC1_1_4Prev() : ReportPage(Pcc1Page1(), &CurrentPcc1) {}
};
