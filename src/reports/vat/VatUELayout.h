#pragma once

// The page descriptions of VAT-UE and of its sheets VAT-UE/A and VAT-UE/B, laid on the
// rows of their paper forms. The counterparty rows of all six pages are one row
// description repeated down the page at the form's row pitch; the VAT-UE/B pages are the
// VAT-UE/A pages with their own footer and five texts of their own.

#include "reports/PageDescription.h"

const PageDescription& VatUEPage1();
const PageDescription& VatUEPage2();
const PageDescription& VatUEAPage1();
const PageDescription& VatUEAPage2();
const PageDescription& VatUEBPage1();
const PageDescription& VatUEBPage2();
