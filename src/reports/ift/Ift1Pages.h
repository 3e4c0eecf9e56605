#pragma once

// The report pages of IFT-1/IFT-1R in page order, for the preview of the declarations list (see
// ReportPage.h, PreviewPages). They come from the family's table of pages (see
// PageTable.h), which also gives the page classes their names.

#include "Ift1Layout.h"
#include "records/CurrentRecords.h"
#include "records/ift/TIft1.h"
#include "reports/PageTable.h"

// clang-format off
using Ift1PageTable = PageTable<
    TableEdition<&CurrentIft1, Ift1Page1, Ift1Page2>>;
// clang-format on

using TIft1_1Prev = Ift1PageTable::Page<&CurrentIft1, 1>;
using TIft1_2Prev = Ift1PageTable::Page<&CurrentIft1, 2>;
