#pragma once

// The report pages of PIT-4 in page order, editions 15, 16 and 17, for the preview of the
// declarations list (see ReportPage.h, PreviewPages). They come from the family's table of pages
// (see PageTable.h), where each page class is found by its edition and number.

#include "Pit4Layout.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit4.h"
#include "records/pit/TPit4_16.h"
#include "records/pit/TPit4_17.h"
#include "reports/PageTable.h"

// clang-format off
using Pit4PageTable = PageTable<
    TableEdition<&CurrentPit4, Pit4_15Page1, Pit4_15Page2>,
    TableEdition<&CurrentPit4_16, Pit4_16Page1, Pit4_16Page2>,
    TableEdition<&CurrentPit4_17, Pit4_17Page1, Pit4_17Page2>>;
// clang-format on
