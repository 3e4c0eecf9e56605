#pragma once

// PCC-2: its one report page over the current record CurrentPCC2.

#include "Pcc2Layout.h"
#include "records/CurrentRecords.h"
#include "records/pcc/TPCC2.h"
#include "reports/ReportPage.h"

class TPcc2Prev : public ReportPage<TPCC2> {
public:
    TPcc2Prev() : ReportPage(Pcc2Page(), &CurrentPCC2) {}
};
