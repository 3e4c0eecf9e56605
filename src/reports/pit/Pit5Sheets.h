#pragma once

// The page descriptions of PIT-5, editions 15, 14 and 13. Edition 15 is drawn in full;
// edition 14 is edition 15's pages changed where its form differs (the edition in the
// footer, the advances in grosze, the caption fonts and its sheet's words); edition 13 shares
// page 1 with edition 14 and lays out pages 2 to 4 with the same rows at its own
// positions (part J.2 on page 3, two rows in part K, three counts in part N).

#include "reports/PageDescription.h"

const PageDescription& Pit5_15Page1();
const PageDescription& Pit5_15Page2();
const PageDescription& Pit5_15Page3();
const PageDescription& Pit5_15Page4();
const PageDescription& Pit5_14Page1();
const PageDescription& Pit5_14Page2();
const PageDescription& Pit5_14Page3();
const PageDescription& Pit5_14Page4();
const PageDescription& Pit5_13Page1();
const PageDescription& Pit5_13Page2();
const PageDescription& Pit5_13Page3();
const PageDescription& Pit5_13Page4();
