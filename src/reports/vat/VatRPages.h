#pragma once

// The report pages of VAT-R (two pages), of its attachment VAT-R/UE and of VAT-Z, each in page
// order, for the preview of the declarations list (see ReportPage.h, PreviewPages). They come from
// the family's table of pages (see PageTable.h), which also gives the page classes
// their names.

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

using TVatR_1_7Prev = VatRPageTable::Page<&CurrentVatR, 1>;
using TVatR_2_7Prev = VatRPageTable::Page<&CurrentVatR, 2>;
using TVatRUE_1_1Prev = VatRPageTable::Page<&CurrentVatRUE, 1>;
using TVatZ_4Prev = VatRPageTable::Page<&CurrentVatZ_4, 1>;
