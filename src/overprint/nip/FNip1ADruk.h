#pragma once

// The NIP-1/A attachment (a NIP-1 taxpayer's registrations in registers) overprinted onto
// the two pages of its paper form, from the current record CurrentNip1A; the form has one
// edition. Every text is printed in capitals.

#include "overprint/OverprintPage.h"
#include "records/nip/TNip1A.h"

extern const PagePrint PrintNip1APage1, PrintNip1APage2;

// What each page prints, in print order.
extern const PageItemsOf<TNip1A> Nip1APage1Items, Nip1APage2Items;
