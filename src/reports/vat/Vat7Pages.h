#pragma once

// The report pages of VAT-7 in page order, edition 9 and edition 8, for the preview of the
// declarations list (see ReportPage.h, PreviewPages). They come from the family's table of pages
// (see PageTable.h), where each page class is found by its edition and number.

#include "Vat7Layout.h"
#include "records/CurrentRecords.h"
#include "records/vat/Vat7.h"
#include "records/vat/Vat7_9.h"
#include "reports/PageTable.h"

// clang-format off
using Vat7PageTable = PageTable<
    TableEdition<&CurrentVat7_9, Vat7_9Page1, Vat7_9Page2>,
    TableEdition<&CurrentVat7, Vat7_8Page1, Vat7_8Page2>>;
// clang-format on
