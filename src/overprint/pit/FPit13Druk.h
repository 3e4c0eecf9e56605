#pragma once

// The PIT-13 declaration overprinted onto the two pages of its paper form, from the current
// record CurrentPit13, whatever edition is stored. Each page is one print job titled
// "PIT-13 - Strona <n>", with the margins of "P13" and that page; every amount prints in
// zloty and grosze.

#include "overprint/OverprintPage.h"
#include "records/pit/TPit13.h"

extern const PagePrint PrintPit13Page1, PrintPit13Page2;

// What page 1 or 2 prints, in print order; nothing for another number.
extern const NumberedItemsOf<TPit13> Pit13PageItems;
