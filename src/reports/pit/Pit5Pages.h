#pragma once

// The report pages of PIT-5 in page order, editions 15, 14 and 13, for the preview of the
// declarations list (see ReportPage.h, PreviewPages). They come from the family's table of pages
// (see PageTable.h), where each page class is found by its edition and number.

#include "Pit5Sheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5.h"
#include "records/pit/TPit5_14.h"
#include "records/pit/TPit5_15.h"
#include "reports/PageTable.h"

// clang-format off
using Pit5PageTable = PageTable<
    TableEdition<&CurrentPit5_15, Pit5_15Page1, Pit5_15Page2, Pit5_15Page3, Pit5_15Page4>,
    TableEdition<&CurrentPit5_14, Pit5_14Page1, Pit5_14Page2, Pit5_14Page3, Pit5_14Page4>,
    TableEdition<&CurrentPit5, Pit5_13Page1, Pit5_13Page2, Pit5_13Page3, Pit5_13Page4>>;
// clang-format on
