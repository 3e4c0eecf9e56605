#pragma once

// The report pages of PIT-5 in page order, editions 15, 14 and 13, for the preview of the
// declarations list (see ReportPage.h, PreviewPages). They come from the family's table of pages
// (see PageTable.h), which also gives the page classes their names.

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

using TPit5_15_1Prev = Pit5PageTable::Page<&CurrentPit5_15, 1>;
using TPit5_15_2Prev = Pit5PageTable::Page<&CurrentPit5_15, 2>;
using TPit5_15_3Prev = Pit5PageTable::Page<&CurrentPit5_15, 3>;
using TPit5_15_4Prev = Pit5PageTable::Page<&CurrentPit5_15, 4>;
using TPit5_14_1Prev = Pit5PageTable::Page<&CurrentPit5_14, 1>;
using TPit5_14_2Prev = Pit5PageTable::Page<&CurrentPit5_14, 2>;
using TPit5_14_3Prev = Pit5PageTable::Page<&CurrentPit5_14, 3>;
using TPit5_14_4Prev = Pit5PageTable::Page<&CurrentPit5_14, 4>;
using TPit5_1Prev = Pit5PageTable::Page<&CurrentPit5, 1>;
using TPit5_2Prev = Pit5PageTable::Page<&CurrentPit5, 2>;
using TPit5_3Prev = Pit5PageTable::Page<&CurrentPit5, 3>;
using TPit5_4Prev = Pit5PageTable::Page<&CurrentPit5, 4>;
