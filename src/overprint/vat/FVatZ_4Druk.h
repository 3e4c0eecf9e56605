#pragma once

// The notice VAT-Z, edition 4, overprinted onto its one-page paper form from the current
// record CurrentVatZ_4. No amounts: texts in capitals, the NIP as entered, two dates, the
// crosses of positions 5 and 21, and the period of the last declaration, its month (or
// quarter) and its year each printed only when given. Its places are in
// sheets/vat/FVatZ_4Wsp.h.

#include "overprint/OverprintPage.h"
#include "records/vat/TVatZ_4.h"
#include "sheets/vat/FVatZ_4Wsp.h"

extern const PagePrint PrintVatZ_4Page1;

// What the page prints, in print order.
extern const PageItemsOf<TVatZ_4> VatZ_4Page1Items;
