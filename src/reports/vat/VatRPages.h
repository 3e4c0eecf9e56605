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
#include "sheets/vat/FVatZ_4Captions.h"

// VAT-Z's page of the edition whose sheet is given (pageNo is 1).
PageDescription VatZPage(const VatZSheet& sheet, int pageNo);

template <auto Current, const VatZSheet& S> using VatZEditionPages = SheetEdition<Current, &VatZPage, S, 1>;
template <auto Current, const VatZSheet& S>
inline constexpr ReportPages (*VatZPreview)() = &VatZEditionPages<Current, S>::Preview;
using VatZ_4Pages = VatZEditionPages<&CurrentVatZ_4, VatZ_4Sheet>;

// clang-format off
using VatRPageTable = PageTable<
    TableEdition<&CurrentVatR, VatR_7Page1, VatR_7Page2>,
    TableEdition<&CurrentVatRUE, VatRUE_1Page1>>;
// clang-format on
