#pragma once

// The report pages of PIT-8A, PIT-11/8B and PIT-13 in page order, for the preview of the
// declarations list (see ReportPage.h, PreviewPages).

#include "reports/ReportPage.h"

ReportPages Pit8APages();
ReportPages Pit11Pages();
ReportPages Pit13Pages();
