#pragma once

// PCC-1, page 2: the report page over the current record CurrentPcc1. The rates of part
// F.1 are written as entered, with up to two decimals: "2 % ", "0,5 % "; a rate of 0 as
// "0 % " in a row that is printed, and nothing in a row that is not.

#include "Pcc1Layout.h"
#include "records/CurrentRecords.h"
#include "records/pcc/TPcc1.h"
#include "reports/ReportPage.h"

class TPCC1_2_4Prev : public ReportPage<TPcc1> {
public:
    TPCC1_2_4Prev() : ReportPage(Pcc1Page2(), &CurrentPcc1) {}

    // The rate with up to two decimals and " % "; nothing for 0 unless printed.
    static QString FormatPercent(Currency value, bool printed);

protected:
    void Fill() override;
};
