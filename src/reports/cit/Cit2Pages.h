#pragma once

// The report pages of CIT-2, edition 16, in page order, for the preview of the declarations
// list (see ReportPage.h, PreviewPages).

#include "reports/ReportPage.h"

ReportPages Cit2_16Pages();
