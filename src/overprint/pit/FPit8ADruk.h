#pragma once

// The PIT-8A declaration overprinted onto the two pages of its paper form, from the current
// record CurrentPit8A, whatever edition is stored. Each page is one print job titled
// "PIT-8A - Strona <n>", with the margins of "P8A" and that page. On page 2 the bases of
// the tax rows (the first column, ending at X 144) print in whole zloty, every other amount
// in zloty and grosze.

#include "overprint/OverprintPage.h"
#include "records/pit/TPit8A.h"

extern const PagePrint PrintPit8APage1, PrintPit8APage2;

// What page 1 or 2 prints, in print order; nothing for another number.
extern const NumberedItemsOf<TPit8A> Pit8APageItems;

// The positions of page 2 printed in whole zloty: the base of each tax row.
bool Pit8AWholeZloty(int pole);
