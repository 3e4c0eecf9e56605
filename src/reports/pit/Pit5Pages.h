#pragma once

// The report pages of PIT-5 in page order, editions 15, 14 and 13, for the preview of the
// declarations list (see ReportPage.h, PreviewPages).

#include "reports/ReportPage.h"

ReportPages Pit5_15Pages();
ReportPages Pit5_14Pages();
ReportPages Pit5_13Pages();
