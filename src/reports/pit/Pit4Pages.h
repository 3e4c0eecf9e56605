#pragma once

// The report pages of PIT-4 in page order, for the preview of the declarations list (see
// ReportPage.h, PreviewPages): an edition's two pages come from its current record and its
// sheet alone (Pit4Preview<&CurrentPit4_17, Pit4_17Sheet>, named by its row of the table of
// editions), each page class found by its number (Pit4EditionPages<…>::Page<2>).

#include "Pit4Layout.h"
#include "reports/PageTable.h"

template <auto Current, const Pit4Sheet& S> using Pit4EditionPages = SheetEdition<Current, &Pit4Page, S, 2>;

template <auto Current, const Pit4Sheet& S>
inline constexpr ReportPages (*Pit4Preview)() = &Pit4EditionPages<Current, S>::Preview;
