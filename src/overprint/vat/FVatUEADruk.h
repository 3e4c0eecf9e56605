#pragma once

// A VAT-UE/A sheet overprinted onto the two pages of its paper form, from the current
// record CurrentVatUEA: page 1 the header (the main declaration's NIP, name and kind of
// taxpayer, the period and the sheet's number) and rows 1 to 21, page 2 rows 22 to 53 and
// nothing else. The VAT-UE/B sheet prints the same items (FVatUEBDruk.h).

#include "overprint/OverprintPage.h"
#include "records/vat/TVatUEA.h"

extern const PagePrint PrintVatUEAPage1, PrintVatUEAPage2;

// What each page of either sheet prints, in print order.
extern const PageItemsOf<TVatUEA> VatUEAPage1Items, VatUEAPage2Items;
