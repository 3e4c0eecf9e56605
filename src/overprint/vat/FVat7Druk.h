#pragma once

// The VAT-7 declaration of edition 8 (and of any edition below 9) overprinted onto the two
// pages of its paper form, from the current record CurrentVat7. Every amount prints in
// whole zloty, right-aligned on its box's right edge, when the record's print check says so.

#include "overprint/OverprintPage.h"
#include "records/vat/Vat7.h"

// "%.0n" of the amount.
QString FormatWholeAmountVat7(Currency amount);

extern const PagePrint PrintVat7Page1, PrintVat7Page2;

// What each page prints, in print order.
extern const PageItemsOf<TVat7> Vat7Page1Items, Vat7Page2Items;
