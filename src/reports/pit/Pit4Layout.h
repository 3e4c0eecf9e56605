#pragma once

// The page descriptions of PIT-4, two pages each edition, laid on the rows of the paper form.
// The editions share one design: they differ in their sheets (the captions of positions 1 and
// 2, where the squares of position 7 stand, the amounts kept in whole zloty, the notes of
// page 2 and the footer).

#include "reports/PageDescription.h"
#include "sheets/pit/Pit4Sheet.h"

// Page pageNo (1 or 2) of the edition whose sheet is given.
PageDescription Pit4Page(const Pit4Sheet& sheet, int pageNo);
