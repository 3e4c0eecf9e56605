#pragma once

// The report pages of IFT-1/IFT-1R in page order, for the preview of the declarations list
// (see ReportPage.h, PreviewPages).

#include "reports/ReportPage.h"

ReportPages Ift1Pages();
