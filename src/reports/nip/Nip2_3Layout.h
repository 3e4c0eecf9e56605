#pragma once

// The page descriptions of NIP-2, edition 3: page 1 (parts A and B.1 to B.3), page 2
// (B.4 to B.9), page 3 (B.10 and B.11) and page 4 (C, D, E and F).

#include "reports/PageDescription.h"

const PageDescription& Nip2_3Page1();
const PageDescription& Nip2_3Page2();
const PageDescription& Nip2_3Page3();
const PageDescription& Nip2_3Page4();
