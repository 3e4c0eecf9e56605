#pragma once

// The report pages of PCC-1 (four) and PCC-2 (one) in page order, for the preview of the
// declarations list (see ReportPage.h, PreviewPages). They come from the family's table of pages
// (see PageTable.h), where each page class is found by its edition and number.

#include "Pcc1Layout.h"
#include "Pcc2Layout.h"
#include "records/CurrentRecords.h"
#include "records/pcc/TPCC2.h"
#include "records/pcc/TPcc1.h"
#include "reports/PageTable.h"

// PCC-1, page 2: the rates of part F.1 are written as entered, with up to two decimals:
// "2 % ", "0,5 % "; a rate of 0 as "0 % " in a row that is printed, and nothing in a row
// that is not.
class TPCC1_2_4Prev : public TablePage<&CurrentPcc1, 2, Pcc1Page2> {
public:
    // The rate with up to two decimals and " % "; nothing for 0 unless printed.
    static QString FormatPercent(Currency value, bool printed);

protected:
    void Fill() override;
};

// PCC-1, page 3: the count of attached PCC-1/A fills two cells, which stay blank when the
// record does not print it.
class TPCC1_3_4Prev : public TablePage<&CurrentPcc1, 3, Pcc1Page3> {
protected:
    void Fill() override;
};

// clang-format off
using PccPageTable = PageTable<
    TablePage<&CurrentPcc1, 1, Pcc1Page1>,
    TPCC1_2_4Prev,
    TPCC1_3_4Prev,
    TablePage<&CurrentPcc1, 4, Pcc1Page4>,
    TableEdition<&CurrentPCC2, Pcc2Page>>;
// clang-format on
