#pragma once

// The PIT-11/8B information overprinted onto the two pages of its paper form, from the
// current record CurrentPit11, whatever edition is stored: page 1 the payer and the
// taxpayer, page 2 the amounts, the PIT-R boxes and the person signing. Each page is one
// print job titled "PIT-11/8B - Strona <n>", with the margins of "P11" and that page; every
// amount prints in zloty and grosze.

#include "overprint/OverprintPage.h"
#include "records/pit/TPit11.h"

extern const PagePrint PrintPit11_12Page1, PrintPit11_12Page2;

// What page 1 or 2 prints, in print order; nothing for another number.
extern const NumberedItemsOf<TPit11> Pit11PageItems;
