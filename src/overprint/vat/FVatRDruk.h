#pragma once

// The notice VAT-R overprinted onto the two pages of its paper form, from the current
// record CurrentVatR, whatever edition is stored. No amounts: texts in capitals, the NIP
// as entered, dates, crosses, and on page 2 four periods of a month (or quarter) and a
// year, each printed only when both numbers are given.

#include "overprint/OverprintPage.h"
#include "records/vat/TVatR.h"

#include <span>

void PrintVatRPage1();
void PrintVatRPage2();

// What each page prints, in print order.
std::span<const PrintItem<TVatR>> VatRPage1Items();
std::span<const PrintItem<TVatR>> VatRPage2Items();
