#pragma once

// The page descriptions of VAT-7, editions 9 and 8, laid on the rows of the paper form of
// each edition. Both editions share the header, part A and part B of page 1, parts D and E
// of page 2 and the layout of every amount row; each edition gives where its rows lie (the
// line where the form's entry begins), the rows of part C and the positions of page 2.

#include "reports/PageDescription.h"

const PageDescription& Vat7_9Page1();
const PageDescription& Vat7_9Page2();
const PageDescription& Vat7_8Page1();
const PageDescription& Vat7_8Page2();
