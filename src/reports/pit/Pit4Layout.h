#pragma once

// The page descriptions of PIT-4, editions 15, 16 and 17, two pages each, laid on the rows
// of the paper form. The three editions share one design: they differ in the captions of
// positions 1 and 2, in where the squares of position 7 stand, in the amounts kept in whole
// zloty, in the notes of page 2 and in the footer.

#include "reports/PageDescription.h"

const PageDescription& Pit4_15Page1();
const PageDescription& Pit4_15Page2();
const PageDescription& Pit4_16Page1();
const PageDescription& Pit4_16Page2();
const PageDescription& Pit4_17Page1();
const PageDescription& Pit4_17Page2();
