#pragma once

// The report pages of PIT-5 in page order, for the preview of the declarations list (see
// ReportPage.h, PreviewPages). An edition laid out as edition 15 previews the pages of its
// sheet (Pit5Preview<&current, sheet>); the family's table (see PageTable.h) lists editions
// 15, 14 and 13, where each page class is found by its edition and number.

#include "Pit5Sheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5.h"
#include "records/pit/TPit5_14.h"
#include "records/pit/TPit5_15.h"
#include "reports/PageTable.h"
#include "sheets/pit/FPit5_13Captions.h"

// The four pages of the edition whose current record is Current and whose sheet is S.
template <auto Current, const Pit5Sheet& S> using Pit5Edition = SheetEdition<Current, &Pit5SheetPage, S, 4>;

// clang-format off
using Pit5PageTable = PageTable<
    Pit5Edition<&CurrentPit5_15, Pit5_15Sheet>::Row,
    Pit5Edition<&CurrentPit5_14, Pit5_14Sheet>::Row,
    TableEdition<&CurrentPit5, Pit5_13Page1, Pit5_13Page2, Pit5_13Page3, Pit5_13Page4>>;
// clang-format on

// The preview of the edition whose current record is Current and whose sheet is S.
template <auto Current, const Pit5Sheet& S>
inline constexpr ReportPages (*Pit5Preview)() = &Pit5Edition<Current, S>::Preview;
