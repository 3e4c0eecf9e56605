#pragma once

// The NIP-C attachment of edition 4 overprinted onto the two pages of its paper form, from
// the current record CurrentNipC_4, texts in capitals: the header and address blocks 1 to 4
// on page 1, blocks 5 to 8 and the date on page 2. The header NIP prints without its dashes,
// one character a cell, raised to the top edge when the margin would push it off the sheet.

#include "overprint/OverprintPage.h"
#include "records/nip/TNipC_4.h"

extern const PagePrint PrintNipC_4Page1, PrintNipC_4Page2;

// What each page prints, in print order.
extern const PageItemsOf<TNipC_4> NipC_4Page1Items, NipC_4Page2Items;
