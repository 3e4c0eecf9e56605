#pragma once

// The report pages of VAT-7 in page order, edition 9 and edition 8, for the preview of the
// declarations list (see ReportPage.h, PreviewPages).

#include "reports/ReportPage.h"

ReportPages Vat7_9Pages();
ReportPages Vat7_8Pages();
