#pragma once

// The page descriptions of NIP-2/A, edition 4: page 1 (section A and units B.1, B.2) and
// page 2 (units B.3, B.4 and sections C, D), laid on the rows of the paper form.

#include "reports/PageDescription.h"

const PageDescription& Nip2A_4Page1();
const PageDescription& Nip2A_4Page2();
