#pragma once

// The page descriptions of PIT-5. An edition laid out as edition 15 is drawn from its sheet
// alone (Pit5SheetPage, described once for each sheet and page through SheetPage): its words and points, the
// amounts it keeps in whole zloty, the edition its footers name and, on the older form, its caption fonts and
// the ministry's mark. Edition 13 shares page 1 with edition 14 and lays out pages 2 to 4 with the same rows
// at its own positions (part J.2 on page 3, two rows in part K, three counts in part N).

#include "reports/PageDescription.h"
#include "sheets/pit/Pit5Sheet.h"

// Page pageNo of the edition whose sheet is `form`, at the places of edition 15.
PageDescription Pit5SheetPage(const Pit5Sheet& form, int pageNo);

const PageDescription& Pit5_13Page1();
const PageDescription& Pit5_13Page2();
const PageDescription& Pit5_13Page3();
const PageDescription& Pit5_13Page4();
