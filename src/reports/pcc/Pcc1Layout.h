#pragma once

// The page descriptions of PCC-1, edition 3, laid on the rows of its four-page paper form.

#include "reports/PageDescription.h"

const PageDescription& Pcc1Page1();
const PageDescription& Pcc1Page2();
const PageDescription& Pcc1Page3();
const PageDescription& Pcc1Page4();
