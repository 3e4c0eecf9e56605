#pragma once

// The PCC-1 declaration of edition 3 overprinted onto the four pages of its paper form, from
// the current record CurrentPcc1. Each page is one print job titled "PCC-1 - Strona <n>",
// with the margins of the kind and that page. The bases of part F.1 and the base of a
// company contract (65) print in whole zloty, the rates with up to two decimals, every other
// amount in zloty and grosze, each only when the record's print check says so.

#include "overprint/OverprintPage.h"
#include "records/pcc/TPcc1.h"

// "%.0n" of the amount: thousands grouped, no decimals.
QString FormatWholeAmountPcc1(Currency amount);

extern const PagePrint PrintPcc1Page1, PrintPcc1Page2, PrintPcc1Page3, PrintPcc1Page4;

// What page 1 to 4 prints, in print order; nothing for another number.
extern const NumberedItemsOf<TPcc1> Pcc1PageItems;
