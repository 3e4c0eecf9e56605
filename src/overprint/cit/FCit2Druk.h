#pragma once

// The CIT-2 declaration of edition 16 overprinted onto the two pages of its paper form,
// from the current record CurrentCit2: page 1 carries parts A to D.1, page 2 parts D.2 to
// I. Amounts end at their box's right edge, with two decimals or in whole zloty as the
// form has them; the counts of attachments begin at their box.

#include "overprint/OverprintPage.h"
#include "records/cit/TCit2.h"

extern const PagePrint PrintCit2Page1, PrintCit2Page2;

// What each page prints, in print order.
extern const PageItemsOf<TCit2> Cit2Page1Items, Cit2Page2Items;
