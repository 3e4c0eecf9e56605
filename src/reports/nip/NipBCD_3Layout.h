#pragma once

// The page descriptions of the edition-3 attachments that list repeated blocks, two pages
// each: NIP-B (bank accounts), NIP-C (places of business) and NIP-D (partners).

#include "reports/PageDescription.h"

const PageDescription& NipB_3Page1();
const PageDescription& NipB_3Page2();
const PageDescription& NipC_3Page1();
const PageDescription& NipC_3Page2();
const PageDescription& NipD_3Page1();
const PageDescription& NipD_3Page2();
