#pragma once

// The PIT-5 declaration of edition 13 and the editions before it overprinted onto the four
// pages of its paper form, from the current record CurrentPit5. Its part K has two rows
// where edition 15 has four, so from position 34 on its numbers and places are its own.
// Each page is one print job titled "PIT-5 - Strona <n>", with the margins of "P5" and that
// page; every amount prints in zloty and grosze, only when the record's print check says so.

#include "overprint/OverprintPage.h"
#include "records/pit/TPit5.h"

extern const PagePrint PrintPit5Page1, PrintPit5Page2, PrintPit5Page3, PrintPit5Page4;

// What page 1 to 4 prints, in print order; nothing for another number.
extern const NumberedItemsOf<TPit5> Pit5PageItems;
