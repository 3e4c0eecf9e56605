#pragma once

// The PIT-4 declaration of edition 16 overprinted onto the two pages of its paper form,
// from the current record CurrentPit4_16. Each page is one print job titled
// "PIT-4 - Strona <n>", with the margins of "P4" and that page; the counts of taxpayers
// print as whole numbers, every other amount in zloty and grosze, each only when the
// record's print check says so.

#include "overprint/OverprintPage.h"
#include "records/pit/TPit4_16.h"

extern const PagePrint PrintPit4_16Page1, PrintPit4_16Page2;

// What page 1 or 2 prints, in print order; nothing for another number.
extern const NumberedItemsOf<TPit4_16> Pit4_16PageItems;
