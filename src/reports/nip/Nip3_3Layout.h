#pragma once

// The page descriptions of NIP-3, edition 3: page 1 (parts A and B.1 to B.3) and page 2
// (B.4 to B.6, C, D, E and F).

#include "reports/PageDescription.h"

const PageDescription& Nip3_3Page1();
const PageDescription& Nip3_3Page2();
