#pragma once

// The NIP-2 declaration of edition 4 overprinted onto the four pages of its paper form, from
// the current record CurrentNip2_4, texts in capitals. The company's NIP prints its ten
// digits in the boxes grouped 3-2-2-3, raised to the top edge when the margin would push it
// off the sheet; the NIPs of the accounting office and of the parent entity print without
// their dashes, those of the representatives as stored; the special status prints its seven
// one-character codes; the counts of attachments print only when there are any.

#include "overprint/OverprintPage.h"
#include "records/nip/TNip2_4.h"

extern const PagePrint PrintNip2_4Page1, PrintNip2_4Page2, PrintNip2_4Page3, PrintNip2_4Page4;

// What each page prints, in print order.
extern const PageItemsOf<TNip2_4> Nip2_4Page1Items, Nip2_4Page2Items, Nip2_4Page3Items, Nip2_4Page4Items;
