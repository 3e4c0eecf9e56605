#pragma once

// The report pages of the edition-4 NIP forms in page order, for the preview of the
// declarations list (see ReportPage.h, PreviewPages): the four of NIP-1 and NIP-2, the two
// of NIP-3 and of each attachment (NIP-2/A, NIP-B, NIP-C, NIP-D).

#include "reports/ReportPage.h"

ReportPages Nip1_4Pages();
ReportPages Nip2_4Pages();
ReportPages Nip3_4Pages();
ReportPages Nip2A_4Pages();
ReportPages NipB_4Pages();
ReportPages NipC_4Pages();
ReportPages NipD_4Pages();
