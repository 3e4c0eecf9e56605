#pragma once

// The attachment VAT-R/UE overprinted onto its one-page paper form, from the current
// record CurrentVatRUE, whatever edition is stored: the NIP as entered, the name in
// capitals, two dates and the crosses of its boxes.

#include "overprint/OverprintPage.h"
#include "records/vat/TVatRUE.h"

extern const PagePrint PrintVatRUEPage1;

// What the page prints, in print order.
extern const PageItemsOf<TVatRUE> VatRUEPage1Items;
