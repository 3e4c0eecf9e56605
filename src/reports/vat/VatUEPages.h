#pragma once

// The report pages of VAT-UE, VAT-UE/A and VAT-UE/B in page order, for the preview of the
// declarations list (see ReportPage.h, PreviewPages).

#include "reports/ReportPage.h"

ReportPages VatUEPages();
ReportPages VatUEAPages();
ReportPages VatUEBPages();
