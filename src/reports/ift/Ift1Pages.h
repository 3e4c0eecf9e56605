#pragma once

// The report pages of IFT-1/IFT-1R in page order, for the preview of the declarations list (see
// ReportPage.h, PreviewPages): an edition's two pages (the payer, the period and the recipient,
// then the ten income rows of part D, the statement and the office's boxes, laid on the rows of
// the paper form) come from its current record and its sheet alone (Ift1Preview<&CurrentIft1,
// Ift1_5Sheet>, named by its row of the table of editions).

#include "records/CurrentPccCitIft.h"
#include "records/ift/TIft1.h"
#include "reports/PageTable.h"
#include "sheets/ift/FIft1Captions.h"

// Page pageNo (1 or 2) of the edition whose sheet is given.
PageDescription Ift1Page(const Ift1Sheet& sheet, int pageNo);

template <auto Current, const Ift1Sheet& S> using Ift1EditionPages = SheetEdition<Current, &Ift1Page, S, 2>;

template <auto Current, const Ift1Sheet& S>
inline constexpr ReportPages (*Ift1Preview)() = &Ift1EditionPages<Current, S>::Preview;
