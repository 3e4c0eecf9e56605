#pragma once

// The report pages of PIT-4 in page order, for the preview of the declarations list (see
// ReportPage.h, PreviewPages): an edition's two pages come from its current record and its
// sheet alone (Pit4Preview<&CurrentPit4_17, Pit4_17Sheet>, named by its row of the table of
// editions). The family's table (see PageTable.h) lists editions 15, 16 and 17 for the tests,
// each page class found by its edition and number.

#include "Pit4Layout.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit4.h"
#include "records/pit/TPit4_16.h"
#include "records/pit/TPit4_17.h"
#include "reports/PageTable.h"
#include "sheets/pit/FPit4_17Captions.h"

template <auto Current, const Pit4Sheet& S> using Pit4EditionPages = SheetEdition<Current, &Pit4Page, S, 2>;

template <auto Current, const Pit4Sheet& S>
inline constexpr ReportPages (*Pit4Preview)() = &Pit4EditionPages<Current, S>::Preview;

using Pit4PageTable = PageTable<Pit4EditionPages<&CurrentPit4, Pit4_15Sheet>::Row,
                                Pit4EditionPages<&CurrentPit4_16, Pit4_16Sheet>::Row,
                                Pit4EditionPages<&CurrentPit4_17, Pit4_17Sheet>::Row>;
