#pragma once

// The report pages of PIT-5L in page order, editions 3, 2 and 1, for the preview of the
// declarations list (see ReportPage.h, PreviewPages).

#include "reports/ReportPage.h"

ReportPages Pit5L_3Pages();
ReportPages Pit5L_2Pages();
ReportPages Pit5L_1Pages();
