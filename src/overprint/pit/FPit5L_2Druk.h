#pragma once

// The PIT-5L declaration of edition 2 overprinted onto the three pages of its paper form,
// from the current record CurrentPit5L_2. Each page is one print job titled
// "PIT-5L - Strona <n>", with the margins of "P5L" and that page. The base of the tax
// (27) prints in whole zloty, every other amount in zloty and grosze, each only when the
// record's print check says so.

#include "overprint/OverprintPage.h"
#include "records/pit/TPit5L_2.h"

extern const PagePrint PrintPit5L_2Page1, PrintPit5L_2Page2, PrintPit5L_2Page3;

// What page 1 to 3 prints, in print order; nothing for another number.
extern const NumberedItemsOf<TPit5L_2> Pit5L_2PageItems;
