#pragma once

// PCC-1, page 2: the report page over the current record CurrentPcc1. The rates of part
// F.1 are written in whole per cent: "2 % " for 2, "% " for a rate of 0 in rows 1 to 6,
// and nothing for a rate of 0 in row 7.

#include "Pcc1Layout.h"
#include "records/CurrentRecords.h"
#include "records/pcc/TPcc1.h"
#include "reports/ReportPage.h"

class TPCC1_2_4Prev : public ReportPage<TPcc1> {
public:
    TPCC1_2_4Prev() : ReportPage(Pcc1Page2(), &CurrentPcc1) {}

    // "%.0n % " of the rate; "% " for 0.
    static QString FormatPercent(Currency value);

protected:
    void Fill() override;
};
