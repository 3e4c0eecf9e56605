#pragma once

// The report pages of VAT-UE, VAT-UE/A and VAT-UE/B in page order, for the preview of the
// declarations list (see ReportPage.h, PreviewPages). They come from the family's table of pages
// (see PageTable.h), where each page class is found by its edition and number.

#include "VatUELayout.h"
#include "records/CurrentRecords.h"
#include "records/vat/TVatUE.h"
#include "records/vat/TVatUEA.h"
#include "reports/PageTable.h"

// clang-format off
using VatUEPageTable = PageTable<
    TableEdition<&CurrentVatUE, VatUEPage1, VatUEPage2>,
    TableEdition<&CurrentVatUEA, VatUEAPage1, VatUEAPage2>,
    TablePage<&CurrentVatUEB, 1, VatUEBPage1, TVatUEA>,
    TablePage<&CurrentVatUEB, 2, VatUEBPage2, TVatUEA>>;
// clang-format on
