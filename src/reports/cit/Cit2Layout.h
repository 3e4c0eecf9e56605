#pragma once

// The page descriptions of CIT-2, edition 16: page 1 (the header, parts A to D.1) and
// page 2 (parts D.2 to J), laid on the rows of the paper form.

#include "reports/PageDescription.h"

const PageDescription& Cit2_16Page1();
const PageDescription& Cit2_16Page2();
