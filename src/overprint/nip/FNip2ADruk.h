#pragma once

// The NIP-2/A attachment of edition 3 (the internal units of a company) overprinted onto
// the two pages of its paper form, from the current record CurrentNip2A. Names and address
// fields are printed in capitals, telephone and fax as stored; the post code in capitals
// in the first three units and as stored in the fourth.

#include "overprint/OverprintPage.h"
#include "records/nip/TNip2A.h"

extern const PagePrint PrintNip2APage1, PrintNip2APage2;

// What each page prints, in print order.
extern const PageItemsOf<TNip2A> Nip2APage1Items, Nip2APage2Items;
