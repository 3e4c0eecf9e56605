#pragma once

// The report pages of the VAT notices in page order, for the preview of the declarations list
// (see ReportPage.h, PreviewPages): VAT-R's two pages, its attachment VAT-R/UE's one and
// VAT-Z's one, laid on the rows of their paper forms, each edition's from its current record
// and its sheet alone (VatRPreview<&CurrentVatR, VatR_7Sheet>, named by its row of the table of
// editions).

#include "records/CurrentVat.h"
#include "records/vat/TVatR.h"
#include "records/vat/TVatRUE.h"
#include "records/vat/TVatZ_4.h"
#include "reports/PageTable.h"
#include "sheets/vat/FVatRUECaptions.h"
#include "sheets/vat/FVatZ_4Captions.h"

// Page pageNo of the edition whose sheet is given: 1 or 2 of VAT-R, 1 of VAT-R/UE and VAT-Z.
PageDescription VatRPage(const VatNoticeSheet& sheet, int pageNo);
PageDescription VatRUEPage(const VatNoticeSheet& sheet, int pageNo);
PageDescription VatZPage(const VatNoticeSheet& sheet, int pageNo);

template <auto Current, const VatNoticeSheet& S>
inline constexpr ReportPages (*VatRPreview)() = &SheetEdition<Current, &VatRPage, S, 2>::Preview;
template <auto Current, const VatNoticeSheet& S>
inline constexpr ReportPages (*VatRUEPreview)() = &SheetEdition<Current, &VatRUEPage, S, 1>::Preview;
template <auto Current, const VatNoticeSheet& S>
inline constexpr ReportPages (*VatZPreview)() = &SheetEdition<Current, &VatZPage, S, 1>::Preview;
