#pragma once

// The NIP-C attachment of edition 3 (places of business, of a NIP-1 or a NIP-2)
// overprinted onto the two pages of its paper form, from the current record CurrentNipC:
// the entity and four places on page 1, four places and the person signing on page 2. The
// NIP and the name's lines are printed as stored; the addresses in capitals but for post
// codes, telephones and faxes.

#include "overprint/OverprintPage.h"
#include "records/nip/TNipC.h"

extern const PagePrint PrintNipCPage1, PrintNipCPage2;

// What each page prints, in print order.
extern const PageItemsOf<TNipC> NipCPage1Items, NipCPage2Items;
