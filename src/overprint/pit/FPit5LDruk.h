#pragma once

// The PIT-5L declaration of edition 1 overprinted onto the three pages of its paper form,
// from the current record CurrentPit5L. Each page is one print job titled
// "PIT-5L - Strona <n>", with the margins of "P5L" and that page; every amount prints in
// zloty and grosze, only when the record's print check says so.

#include "overprint/OverprintPage.h"
#include "records/pit/TPit5L.h"

extern const PagePrint PrintPit5LPage1, PrintPit5LPage2, PrintPit5LPage3;

// What page 1 to 3 prints, in print order; nothing for another number.
extern const NumberedItemsOf<TPit5L> Pit5LPageItems;
