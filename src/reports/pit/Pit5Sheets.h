#pragma once

// The page descriptions of PIT-5, each drawn from its edition's sheet alone (Pit5SheetPage,
// described once for each sheet and page through SheetPage): its words and points, the
// amounts it keeps in whole zloty, the edition its footers name, the layout of its form and,
// on the older forms, its caption fonts and the ministry's mark. The form of 2004 (edition
// 13) has edition 14's page 1 and the same rows on pages 2 to 4 at its own positions (part
// J.2 on page 3, two rows in part K, three counts in part N).

#include "reports/PageDescription.h"
#include "sheets/pit/Pit5Sheet.h"

// Page pageNo of the edition whose sheet is `form`.
PageDescription Pit5SheetPage(const Pit5Sheet& form, int pageNo);
