#pragma once

// PCC-1, page 3: the report page over the current record CurrentPcc1. The count of
// attached PCC-1/A fills two cells, which stay blank when the record does not print it.

#include "Pcc1Layout.h"
#include "records/CurrentRecords.h"
#include "records/pcc/TPcc1.h"
#include "reports/ReportPage.h"

class TPCC1_3_4Prev : public ReportPage<TPcc1> {
public:
    TPCC1_3_4Prev() : ReportPage(Pcc1Page3(), &CurrentPcc1) {}

protected:
    void Fill() override;
};
