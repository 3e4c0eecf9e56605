#pragma once

// The report pages of VAT-7 in page order, for the preview of the declarations list (see
// ReportPage.h, PreviewPages): an edition's two pages, laid on the rows of its paper form,
// come from its current record and its sheet alone (Vat7Preview<&CurrentVat7_9, Vat7_9Sheet>,
// named by its row of the table of editions). Both designs share the header, parts A and B of
// page 1, parts D and E of page 2 and the layout of every amount row; the sheet gives where
// the rows lie, the rows of part C and the positions of page 2.

#include "records/CurrentVat.h"
#include "records/vat/Vat7.h"
#include "records/vat/Vat7_9.h"
#include "reports/PageTable.h"
#include "sheets/vat/FVat7Captions.h"
#include "sheets/vat/FVat7_9Captions.h"

// Page pageNo (1 or 2) of the edition whose sheet is given.
PageDescription Vat7Page(const Vat7Sheet& sheet, int pageNo);

template <auto Current, const Vat7Sheet& S> using Vat7EditionPages = SheetEdition<Current, &Vat7Page, S, 2>;
template <auto Current, const Vat7Sheet& S>
inline constexpr ReportPages (*Vat7Preview)() = &Vat7EditionPages<Current, S>::Preview;
