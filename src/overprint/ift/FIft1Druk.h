#pragma once

// The information IFT-1/IFT-1R overprinted onto the two pages of its paper form, from the
// current record CurrentIft1: page 1 the payer and the recipient, page 2 the ten income
// rows of part D and the statement. A row prints whole or not at all (the record's print
// check answers for the row); rates print with two decimals, the other amounts of a row in
// whole zloty.

#include "overprint/OverprintPage.h"
#include "records/ift/TIft1.h"

extern const PagePrint PrintIft1Page1, PrintIft1Page2;

// What each page prints, in print order.
extern const PageItemsOf<TIft1> Ift1Page1Items, Ift1Page2Items;
