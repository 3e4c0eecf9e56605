#pragma once

// The PIT-13 declaration overprinted onto the two pages of its paper form, from the current
// record CurrentPit13, whatever edition is stored. Each page is one print job titled
// "PIT-13 - Strona <n>", with the margins of "P13" and that page; every amount prints in
// zloty and grosze.

#include "overprint/OverprintPage.h"
#include "records/pit/TPit13.h"

#include <span>

void PrintPit13Page1();
void PrintPit13Page2();

// What page 1 or 2 prints, in print order; nothing for another number.
std::span<const PrintItem<TPit13>> Pit13PageItems(int page);
