#pragma once

// The page descriptions of NIP-1, edition 3: page 1 (parts A, B.1 and B.2), page 2 (B.3 to
// B.5 and C.1 to C.5), page 3 (C.5 continued, C.6 and C.7) and page 4 (C.8, C.9, D, E, F).

#include "reports/PageDescription.h"

const PageDescription& Nip1_3Page1();
const PageDescription& Nip1_3Page2();
const PageDescription& Nip1_3Page3();
const PageDescription& Nip1_3Page4();
