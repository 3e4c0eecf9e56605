#pragma once

// The report pages of CIT-2 in page order, for the preview of the declarations list (see
// ReportPage.h, PreviewPages): an edition's two pages (the header and parts A to D.1, then
// parts D.2 to J, laid on the rows of the paper form) come from its current record and its
// sheet alone (Cit2Preview<&CurrentCit2, Cit2_16Sheet>, named by its row of the table of
// editions).

#include "records/CurrentPccCitIft.h"
#include "records/cit/TCit2.h"
#include "reports/PageTable.h"
#include "sheets/cit/FCit2Captions.h"

// Page pageNo (1 or 2) of the edition whose sheet is given.
PageDescription Cit2Page(const Cit2Sheet& sheet, int pageNo);

template <auto Current, const Cit2Sheet& S> using Cit2EditionPages = SheetEdition<Current, &Cit2Page, S, 2>;

template <auto Current, const Cit2Sheet& S>
inline constexpr ReportPages (*Cit2Preview)() = &Cit2EditionPages<Current, S>::Preview;
