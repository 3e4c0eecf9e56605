#pragma once

// The NIP-3 declaration of edition 3 (a person who runs no business) overprinted onto the
// two pages of its paper form, from the current record CurrentNip3. Text is printed as
// stored, but names, words and address fields in capitals.

#include "overprint/OverprintPage.h"
#include "records/nip/TNip3.h"

extern const PagePrint PrintNip3Page1, PrintNip3Page2;

// What each page prints, in print order.
extern const PageItemsOf<TNip3> Nip3Page1Items, Nip3Page2Items;
