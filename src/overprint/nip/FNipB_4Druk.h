#pragma once

// The NIP-B attachment of edition 4 overprinted onto the two pages of its paper form, from
// the current record CurrentNipB_4, texts in capitals: the header and accounts 1 to 5 on page
// 1, accounts 6 to 10 and the date on page 2. The header NIP prints without its dashes, one
// character a cell, raised to the top edge when the margin would push it off the sheet.

#include "overprint/OverprintPage.h"
#include "records/nip/TNipB_4.h"

extern const PagePrint PrintNipB_4Page1, PrintNipB_4Page2;

// What each page prints, in print order.
extern const PageItemsOf<TNipB_4> NipB_4Page1Items, NipB_4Page2Items;
