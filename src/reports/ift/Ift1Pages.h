#pragma once

// The report pages of IFT-1/IFT-1R in page order, for the preview of the declarations list (see
// ReportPage.h, PreviewPages). They come from the family's table of pages (see PageTable.h), where
// each page class is found by its edition and number.

#include "Ift1Layout.h"
#include "records/CurrentRecords.h"
#include "records/ift/TIft1.h"
#include "reports/PageTable.h"

// clang-format off
using Ift1PageTable = PageTable<
    TableEdition<&CurrentIft1, Ift1Page1, Ift1Page2>>;
// clang-format on
