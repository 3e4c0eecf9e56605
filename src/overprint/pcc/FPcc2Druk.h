#pragma once

// The PCC-2 declaration of edition 1 overprinted onto its one-page paper form, from the
// current record CurrentPCC2: one print job titled "PCC-2 - Strona 1", with the margins of
// the kind and page 1. The three amounts always print, in zloty and grosze.

#include "overprint/OverprintPage.h"
#include "records/pcc/TPCC2.h"

extern const PagePrint PrintPcc2Page1;

// What the page prints, in print order.
extern const PageItemsOf<TPCC2> Pcc2Page1Items;
