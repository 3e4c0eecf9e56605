#pragma once

// The PIT-5 declaration of edition 15 overprinted onto the four pages of its paper form,
// from the current record CurrentPit5_15. Each page is one print job titled
// "PIT-5 - Strona <n>", with the margins of "P5" and that page. Positions 44, 52 to 54 and
// 57 to 63 print in whole zloty, every other amount in zloty and grosze, each only when
// the record's print check says so.

#include "overprint/OverprintPage.h"
#include "records/pit/TPit5_15.h"

extern const PagePrint PrintPit5_15Page1, PrintPit5_15Page2, PrintPit5_15Page3, PrintPit5_15Page4;

// What page 1 to 4 prints, in print order; nothing for another number.
extern const NumberedItemsOf<TPit5_15> Pit5_15PageItems;
