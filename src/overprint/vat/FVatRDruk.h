#pragma once

// The notice VAT-R overprinted onto the two pages of its paper form, from the current
// record CurrentVatR, whatever edition is stored. No amounts: texts in capitals, the NIP
// as entered, dates, crosses, and on page 2 four periods of a month (or quarter) and a
// year, each printed only when both numbers are given.

#include "overprint/OverprintPage.h"
#include "records/vat/TVatR.h"

extern const PagePrint PrintVatRPage1, PrintVatRPage2;

// What each page prints, in print order.
extern const PageItemsOf<TVatR> VatRPage1Items, VatRPage2Items;
