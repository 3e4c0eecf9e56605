#pragma once

// The PIT-5 declaration of edition 14 overprinted onto the four pages of its paper form,
// from the current record CurrentPit5_14: the pages of edition 15, at the same places, with
// every amount in zloty and grosze. Each page is one print job titled "PIT-5 - Strona <n>",
// with the margins of "P5" and that page; an amount prints only when the record's print
// check says so.

#include "overprint/OverprintPage.h"
#include "records/pit/TPit5_14.h"

extern const PagePrint PrintPit5_14Page1, PrintPit5_14Page2, PrintPit5_14Page3, PrintPit5_14Page4;

// What page 1 to 4 prints, in print order; nothing for another number.
extern const NumberedItemsOf<TPit5_14> Pit5_14PageItems;
