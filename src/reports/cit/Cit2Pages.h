#pragma once

// The report pages of CIT-2, edition 16, in page order, for the preview of the declarations list
// (see ReportPage.h, PreviewPages). They come from the family's table of pages (see PageTable.h),
// where each page class is found by its edition and number.

#include "Cit2Layout.h"
#include "records/CurrentRecords.h"
#include "records/cit/TCit2.h"
#include "reports/PageTable.h"

// clang-format off
using Cit2PageTable = PageTable<
    TableEdition<&CurrentCit2, Cit2_16Page1, Cit2_16Page2>>;
// clang-format on
