#pragma once

// The page descriptions of NIP-3, edition 4: page 1 (sections A and B.1 to B.4) and page 2
// (B.5 to F), laid on the rows of the paper form.

#include "reports/PageDescription.h"

const PageDescription& Nip3_4Page1();
const PageDescription& Nip3_4Page2();
