#pragma once

// The page descriptions of NIP-2, edition 4: page 1 (sections A to B.4), page 2 (B.5 to
// B.8), page 3 (B.9 to B.11) and page 4 (C to F), laid on the rows of the paper form.

#include "reports/PageDescription.h"

const PageDescription& Nip2_4Page1();
const PageDescription& Nip2_4Page2();
const PageDescription& Nip2_4Page3();
const PageDescription& Nip2_4Page4();
