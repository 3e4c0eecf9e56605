#pragma once

// The page descriptions of VAT-7, editions 9 and 8. Both editions share the header, part A
// and part B of page 1 and the layout of every amount row; they differ in the rows of
// part C and in the positions of page 2, each given below as a table of rows.

#include "reports/PageDescription.h"

const PageDescription& Vat7_9Page1();
const PageDescription& Vat7_9Page2();
const PageDescription& Vat7_8Page1();
const PageDescription& Vat7_8Page2();
