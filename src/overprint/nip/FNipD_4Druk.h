#pragma once

// The NIP-D attachment of edition 4 overprinted onto the two pages of its paper form, from
// the current record CurrentNipD_4, texts in capitals: the company, partner 1 and partner 2
// up to the REGON or PESEL on page 1, the rest on page 2. The company's NIP prints in the
// boxes grouped 3-2-2-3, raised to the top edge when the margin would push it off the sheet;
// the partners' NIPs print as stored, dashes included.

#include "overprint/OverprintPage.h"
#include "records/nip/TNipD_4.h"

extern const PagePrint PrintNipD_4Page1, PrintNipD_4Page2;

// What each page prints, in print order.
extern const PageItemsOf<TNipD_4> NipD_4Page1Items, NipD_4Page2Items;
