#pragma once

// The report pages of PCC-1 (four) and PCC-2 (one) in page order, for the preview of the
// declarations list (see ReportPage.h, PreviewPages).

#include "reports/ReportPage.h"

ReportPages Pcc1Pages();
ReportPages Pcc2Pages();
