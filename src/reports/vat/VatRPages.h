#pragma once

// The report pages of VAT-R (two pages), of its attachment VAT-R/UE and of VAT-Z, each in
// page order, for the preview of the declarations list (see ReportPage.h, PreviewPages).

#include "reports/ReportPage.h"

ReportPages VatRPages();
ReportPages VatRUEPages();
ReportPages VatZPages();
