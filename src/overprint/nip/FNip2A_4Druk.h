#pragma once

// The NIP-2/A attachment of edition 4 overprinted onto the two pages of its paper form, from
// the current record CurrentNip2A_4, texts in capitals: the company on page 1 with internal
// units 1 and 2, units 3 and 4 and the date on page 2. The company's NIP prints in the boxes
// grouped 3-2-2-3, raised to the top edge when the margin would push it off the sheet; the
// units' NIPs print without their dashes.

#include "overprint/OverprintPage.h"
#include "records/nip/TNip2A_4.h"

extern const PagePrint PrintNip2A_4Page1, PrintNip2A_4Page2;

// What each page prints, in print order.
extern const PageItemsOf<TNip2A_4> Nip2A_4Page1Items, Nip2A_4Page2Items;
