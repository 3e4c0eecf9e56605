#pragma once

// A VAT-UE/B sheet overprinted onto the two pages of its paper form, from the current
// record CurrentVatUEB: the items of the VAT-UE/A sheet (VatUEAPage1Items,
// VatUEAPage2Items) at the places of VatUEBWsp, under its own kind and margins.

#include "FVatUEADruk.h"

void PrintVatUEBPage1();
void PrintVatUEBPage2();
