#pragma once

// The page descriptions of NIP-1, edition 4: page 1 (sections A and B.1 to B.4), page 2
// (B.5 to C.2.1), page 3 (C.2.2 to C.5.1) and page 4 (C.5.2 to F), laid on the rows of
// the paper form.

#include "reports/PageDescription.h"

const PageDescription& Nip1_4Page1();
const PageDescription& Nip1_4Page2();
const PageDescription& Nip1_4Page3();
const PageDescription& Nip1_4Page4();
