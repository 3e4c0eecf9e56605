#pragma once

// The report pages of PIT-4 in page order, editions 15, 16 and 17, for the preview of the
// declarations list (see ReportPage.h, PreviewPages).

#include "reports/ReportPage.h"

ReportPages Pit4_15Pages();
ReportPages Pit4_16Pages();
ReportPages Pit4_17Pages();
