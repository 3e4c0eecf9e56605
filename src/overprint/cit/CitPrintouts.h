#pragma once

// The CIT-2 forms overprinted onto their paper forms: each edition's print jobs, page by
// page, and what each page prints (Printout).

#include "overprint/OverprintPage.h"
#include "records/cit/TCit2.h"

// The CIT-2 declaration of edition 16 overprinted onto the two pages of its paper form,
// from the current record CurrentCit2: page 1 carries parts A to D.1, page 2 parts D.2 to
// I. Amounts end at their box's right edge, with two decimals or in whole zloty as the
// form has them; the counts of attachments begin at their box.
extern const Printout<TCit2> Cit2Printout;
