#pragma once

// The PIT-5L declaration of edition 3 overprinted onto the three pages of its paper form,
// from the current record CurrentPit5L_3. Each page is one print job titled
// "PIT-5L - Strona <n>", with the margins of "P5L" and that page. The base of the tax
// (27), the advances (31 to 33) and positions 36 to 42 print in whole zloty, every other
// amount in zloty and grosze, each only when the record's print check says so.

#include "overprint/OverprintPage.h"
#include "records/pit/TPit5L_3.h"

extern const PagePrint PrintPit5L_3Page1, PrintPit5L_3Page2, PrintPit5L_3Page3;

// What page 1 to 3 prints, in print order; nothing for another number.
extern const NumberedItemsOf<TPit5L_3> Pit5L_3PageItems;
