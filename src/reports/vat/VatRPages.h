#pragma once

// The report pages of VAT-R (two pages), of its attachment VAT-R/UE and of VAT-Z, each in page
// order, for the preview of the declarations list (see ReportPage.h, PreviewPages). They come from
// the family's table of pages (see PageTable.h), where each page class is found by its edition and
// number.

#include "VatRLayout.h"
#include "records/CurrentRecords.h"
#include "records/vat/TVatR.h"
#include "records/vat/TVatRUE.h"
#include "records/vat/TVatZ_4.h"
#include "reports/PageTable.h"

// clang-format off
using VatRPageTable = PageTable<
    TableEdition<&CurrentVatR, VatR_7Page1, VatR_7Page2>,
    TableEdition<&CurrentVatRUE, VatRUE_1Page1>,
    TableEdition<&CurrentVatZ_4, VatZ_4Page1>>;
// clang-format on
