#pragma once

// The IFT-1 forms overprinted onto their paper forms: each edition's print jobs, page by
// page, and what each page prints (Printout).

#include "overprint/OverprintPage.h"
#include "records/ift/TIft1.h"

// The information IFT-1/IFT-1R overprinted onto the two pages of its paper form, from the
// current record CurrentIft1: page 1 the payer and the recipient, page 2 the ten income
// rows of part D and the statement. A row prints whole or not at all (the record's print
// check answers for the row); rates print with two decimals, the other amounts of a row in
// whole zloty.
extern const Printout<TIft1> Ift1Printout;
