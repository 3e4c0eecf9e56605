#pragma once

// The page descriptions of PIT-5L, editions 3, 2 and 1. Edition 3 is drawn in full;
// edition 2 is edition 3's pages changed where its form differs (the edition in the
// footer, page 2 in zloty and grosze throughout and the wording of its rounding); edition 1
// is edition 2's pages with its own footer, lower on the page.

#include "reports/PageDescription.h"

const PageDescription& Pit5L_3Page1();
const PageDescription& Pit5L_3Page2();
const PageDescription& Pit5L_3Page3();
const PageDescription& Pit5L_2Page1();
const PageDescription& Pit5L_2Page2();
const PageDescription& Pit5L_2Page3();
const PageDescription& Pit5L_1Page1();
const PageDescription& Pit5L_1Page2();
const PageDescription& Pit5L_1Page3();
