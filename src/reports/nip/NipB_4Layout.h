#pragma once

// The page descriptions of NIP-B, edition 4: page 1 (section A and the first half of
// section B) and page 2 (the rest of section B and sections C and D), laid on the rows of
// the paper form.

#include "reports/PageDescription.h"

const PageDescription& NipB_4Page1();
const PageDescription& NipB_4Page2();
