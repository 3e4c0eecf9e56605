#pragma once

// The VAT-UE declaration overprinted onto the two pages of its paper form, from the
// current record CurrentVatUE. Page 1 carries the header and part C rows 1 to 10; page 2
// part C rows 11 and 12, part D, the counts of attached sheets and the person signing.
// Amounts print in whole zloty, ending at their box's right edge, when the record's print
// check says so; texts print uncut, in capitals.

#include "overprint/OverprintPage.h"
#include "records/vat/TVatUE.h"

extern const PagePrint PrintVatUEPage1, PrintVatUEPage2;

// What each page prints, in print order.
extern const PageItemsOf<TVatUE> VatUEPage1Items, VatUEPage2Items;
