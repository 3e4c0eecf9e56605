#pragma once

// The report pages of PIT-5 in page order, for the preview of the declarations list (see
// ReportPage.h, PreviewPages): an edition previews the four pages of its sheet
// (Pit5Preview<&current, sheet>), a page found by its number (Pit5Edition<…>::Page<n>).

#include "Pit5Sheets.h"
#include "records/pit/TPit5.h"
#include "records/pit/TPit5_14.h"
#include "records/pit/TPit5_15.h"
#include "reports/PageTable.h"

// The four pages of the edition whose current record is Current and whose sheet is S.
template <auto Current, const Pit5Sheet& S> using Pit5Edition = SheetEdition<Current, &Pit5SheetPage, S, 4>;

// The preview of the edition whose current record is Current and whose sheet is S.
template <auto Current, const Pit5Sheet& S>
inline constexpr ReportPages (*Pit5Preview)() = &Pit5Edition<Current, S>::Preview;
