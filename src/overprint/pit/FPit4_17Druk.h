#pragma once

// The PIT-4 declaration of edition 17 overprinted onto the two pages of its paper form,
// from the current record CurrentPit4_17. Each page is one print job titled
// "PIT-4 - Strona <n>", with the margins of "P4" and that page; the counts, the advances
// with their total and positions 44, 45, 49, 50 and 52 print in whole zloty, the payments
// and the rest of page 2 in zloty and grosze, each only when the record's print check
// says so.

#include "overprint/OverprintPage.h"
#include "records/pit/TPit4_17.h"

extern const PagePrint PrintPit4_17Page1, PrintPit4_17Page2;

// What page 1 or 2 prints, in print order; nothing for another number.
extern const NumberedItemsOf<TPit4_17> Pit4_17PageItems;
