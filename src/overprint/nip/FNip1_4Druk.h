#pragma once

// The NIP-1 declaration of edition 4 overprinted onto the four pages of its paper form, from
// the current record CurrentNip1_4, texts in capitals. The taxpayer's NIP prints its ten
// digits in the boxes grouped 3-3-2-2, raised to the top edge when the margin would push it
// off the sheet; the other NIPs print as stored, dashes included; the counts of attached
// NIP-B and NIP-C print only when there are any.

#include "overprint/OverprintPage.h"
#include "records/nip/TNip1_4.h"

extern const PagePrint PrintNip1_4Page1, PrintNip1_4Page2, PrintNip1_4Page3, PrintNip1_4Page4;

// What each page prints, in print order.
extern const PageItemsOf<TNip1_4> Nip1_4Page1Items, Nip1_4Page2Items, Nip1_4Page3Items, Nip1_4Page4Items;
