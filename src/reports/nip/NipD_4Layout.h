#pragma once

// The page descriptions of NIP-D, edition 4: page 1 (section A, partner B.1 and partner B.2
// up to its address) and page 2 (the address of B.2, partner B.3 and sections C and D),
// laid on the rows of the paper form.

#include "reports/PageDescription.h"

const PageDescription& NipD_4Page1();
const PageDescription& NipD_4Page2();
