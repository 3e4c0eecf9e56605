#pragma once

// The VAT-7 declaration of edition 9 overprinted onto the two pages of its paper form, from
// the current record CurrentVat7_9. Every amount prints in whole zloty, right-aligned on its
// box's right edge, when the record's print check says so.

#include "overprint/OverprintPage.h"
#include "records/vat/Vat7_9.h"

// "%.0n" of the amount.
QString FormatWholeAmountVat7_9(Currency amount);

extern const PagePrint PrintVat7_9Page1, PrintVat7_9Page2;

// What each page prints, in print order.
extern const PageItemsOf<TVat7_9> Vat7_9Page1Items, Vat7_9Page2Items;
