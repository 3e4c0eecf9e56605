#pragma once

// The NIP-1 declaration of edition 3 overprinted onto the four pages of its paper form,
// from the current record CurrentNip1. Text is printed as stored, but names, words and
// most address fields in capitals; the name of the entity keeping the accounts is printed
// last on page 3, in a font made small enough for its 102 mm line.

#include "overprint/OverprintPage.h"
#include "records/nip/TNip1.h"

extern const PagePrint PrintNip1Page1, PrintNip1Page2, PrintNip1Page3, PrintNip1Page4;

// What each page prints, in print order.
extern const PageItemsOf<TNip1> Nip1Page1Items, Nip1Page2Items, Nip1Page3Items, Nip1Page4Items;
