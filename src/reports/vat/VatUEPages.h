#pragma once

// The report pages of VAT-UE, VAT-UE/A and VAT-UE/B in page order, for the preview of the
// declarations list (see ReportPage.h, PreviewPages), laid on the rows of their paper forms:
// an edition's two pages come from its current record and its sheet alone
// (VatUEPreview<&CurrentVatUE, VatUE_1Sheet>, named by its row of the table of editions). The
// counterparty rows of all six pages are one row description repeated down the page at the
// form's row pitch; the two sheets' pages are one routine over their sheets.

#include "core/Kinds.h"
#include "records/CurrentVat.h"
#include "records/vat/TVatUE.h"
#include "records/vat/TVatUEA.h"
#include "reports/PageTable.h"
#include "sheets/vat/FVatUEBCaptions.h"
#include "sheets/vat/FVatUECaptions.h"

#include <cstdint>

// Page pageNo (1 or 2) of VAT-UE, and of a sheet of kind K (VAT-UE/A or VAT-UE/B), of the
// edition whose sheet is given.
PageDescription VatUEPage(const VatUESheet& sheet, int pageNo);
template <std::uint8_t K> PageDescription VatUESheetPage(const VatUESheet& sheet, int pageNo);

template <auto Current, const VatUESheet& S>
using VatUEEditionPages = SheetEdition<Current, &VatUEPage, S, 2>;
template <std::uint8_t K, auto Current, const VatUESheet& S>
using VatUESheetPages = SheetEdition<Current, &VatUESheetPage<K>, S, 2>;

template <auto Current, const VatUESheet& S>
inline constexpr ReportPages (*VatUEPreview)() = &VatUEEditionPages<Current, S>::Preview;
template <std::uint8_t K, auto Current, const VatUESheet& S>
inline constexpr ReportPages (*VatUESheetPreview)() = &VatUESheetPages<K, Current, S>::Preview;
