#pragma once

// The NIP-3 declaration of edition 4 overprinted onto the two pages of its paper form, from
// the current record CurrentNip3_4, texts in capitals. The taxpayer's NIP prints its ten
// digits in the boxes grouped 3-3-2-2, raised to the top edge when the margin would push it
// off the sheet; the NIPs of the representative and of the forwarding body print as stored.

#include "overprint/OverprintPage.h"
#include "records/nip/TNip3_4.h"

extern const PagePrint PrintNip3_4Page1, PrintNip3_4Page2;

// What each page prints, in print order.
extern const PageItemsOf<TNip3_4> Nip3_4Page1Items, Nip3_4Page2Items;
