#pragma once

// The report pages of a PIT-5L edition, made from its current record and its sheet alone (see
// PageTable.h): a page class found by its number (Pit5LEditionPages<&CurrentPit5L_3,
// Pit5L_3Sheet>::Page<2>), and its preview for the declarations list
// (Pit5LPreview<&CurrentPit5L_3, Pit5L_3Sheet>, see ReportPage.h).

#include "Pit5LSheets.h"
#include "reports/PageTable.h"

template <auto Current, const Pit5LSheet& S>
using Pit5LEditionPages = SheetEdition<Current, &Pit5LPageOf, S, 3>;

template <auto Current, const Pit5LSheet& S>
inline constexpr ReportPages (*Pit5LPreview)() = &Pit5LEditionPages<Current, S>::Preview;
