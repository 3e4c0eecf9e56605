#pragma once

// The page descriptions of the notice VAT-R, edition 7 (two pages), of its attachment
// VAT-R/UE, edition 1 (one page), and of the notice VAT-Z, edition 4 (one page), laid on
// the rows of their paper forms.

#include "reports/PageDescription.h"

const PageDescription& VatR_7Page1();
const PageDescription& VatR_7Page2();
const PageDescription& VatRUE_1Page1();
