#pragma once

// The page descriptions of IFT-1/IFT-1R, edition 5: page 1 (the payer, the period and the
// recipient) and page 2 (the ten income rows of part D, the statement and the office's
// boxes), laid on the rows of the paper form.

#include "reports/PageDescription.h"

const PageDescription& Ift1Page1();
const PageDescription& Ift1Page2();
