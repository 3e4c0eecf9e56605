#pragma once

// The NIP-2 declaration of edition 3 overprinted onto the four pages of its paper form,
// from the current record CurrentNip2. Text is printed as stored, but names, words and
// address fields in capitals: the whole seat address of page 1, and on pages 3 and 4 each
// address but its post code, telephone and fax.

#include "overprint/OverprintPage.h"
#include "records/nip/TNip2.h"

extern const PagePrint PrintNip2Page1, PrintNip2Page2, PrintNip2Page3, PrintNip2Page4;

// What each page prints, in print order.
extern const PageItemsOf<TNip2> Nip2Page1Items, Nip2Page2Items, Nip2Page3Items, Nip2Page4Items;
