#pragma once

// The report pages of PIT-8A, PIT-11/8B and PIT-13 in page order, for the preview of the
// declarations list (see ReportPage.h, PreviewPages). They come from the family's table of pages
// (see PageTable.h), where each page class is found by its edition and number.

#include "Pit8ASheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit11.h"
#include "records/pit/TPit13.h"
#include "records/pit/TPit8A.h"
#include "reports/PageTable.h"

// clang-format off
using Pit8APageTable = PageTable<
    TableEdition<&CurrentPit8A, Pit8A_1_11Page, Pit8A_2_11Page>,
    TableEdition<&CurrentPit11, Pit11_1_12Page, Pit11_2_12Page>,
    TableEdition<&CurrentPit13, Pit13_1_10Page, Pit13_2_10Page>>;
// clang-format on
