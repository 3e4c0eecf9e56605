#pragma once

// The NIP-D attachment of edition 3 (the partners of a partnership or the companies of a
// tax group, of a NIP-2) overprinted onto the two pages of its paper form, from the
// current record CurrentNipD. Page 1 holds the partnership, partner 1 and partner 2 up to
// its REGON or PESEL; page 2 partner 2's address, partner 3 and the person signing. The
// partners' NIPs are printed as stored, their addresses in capitals but for post codes,
// telephones and faxes.

#include "overprint/OverprintPage.h"
#include "records/nip/TNipD.h"

extern const PagePrint PrintNipDPage1, PrintNipDPage2;

// What each page prints, in print order.
extern const PageItemsOf<TNipD> NipDPage1Items, NipDPage2Items;
