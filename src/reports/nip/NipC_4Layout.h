#pragma once

// The page descriptions of NIP-C, edition 4: page 1 (section A and the first half of
// section B) and page 2 (the rest of section B and sections C and D), laid on the rows of
// the paper form.

#include "reports/PageDescription.h"

const PageDescription& NipC_4Page1();
const PageDescription& NipC_4Page2();
