#pragma once

// The NIP-B attachment of edition 3 (bank accounts, of a NIP-1 or a NIP-2) overprinted
// onto the two pages of its paper form, from the current record CurrentNipB: the entity
// and ten accounts on page 1, nine accounts and the person signing on page 2. The NIP and
// the name's lines are printed as stored, every other text in capitals.

#include "overprint/OverprintPage.h"
#include "records/nip/TNipB.h"

extern const PagePrint PrintNipBPage1, PrintNipBPage2;

// What each page prints, in print order.
extern const PageItemsOf<TNipB> NipBPage1Items, NipBPage2Items;
