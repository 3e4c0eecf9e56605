#pragma once

// The page descriptions of the edition-3 attachments that list units or registrations:
// NIP-2/A (page 1: part A, units B.1 and B.2; page 2: units B.3 and B.4, C and D) and
// NIP-1/A (page 1: parts A, B.1 and B.2; page 2: B.3, B.4, C and D).

#include "reports/PageDescription.h"

const PageDescription& Nip2A_3Page1();
const PageDescription& Nip2A_3Page2();
const PageDescription& Nip1A_3Page1();
const PageDescription& Nip1A_3Page2();
