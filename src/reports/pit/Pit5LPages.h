#pragma once

// The report pages of PIT-5L in page order, editions 3, 2 and 1, for the preview of the
// declarations list (see ReportPage.h, PreviewPages). They come from the family's table of pages
// (see PageTable.h), where each page class is found by its edition and number.

#include "Pit5LSheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5L.h"
#include "records/pit/TPit5L_2.h"
#include "records/pit/TPit5L_3.h"
#include "reports/PageTable.h"

// clang-format off
using Pit5LPageTable = PageTable<
    TableEdition<&CurrentPit5L_3, Pit5L_3Page1, Pit5L_3Page2, Pit5L_3Page3>,
    TableEdition<&CurrentPit5L_2, Pit5L_2Page1, Pit5L_2Page2, Pit5L_2Page3>,
    TableEdition<&CurrentPit5L, Pit5L_1Page1, Pit5L_1Page2, Pit5L_1Page3>>;
// clang-format on

// Edition 1's page classes carry the page number alone.
