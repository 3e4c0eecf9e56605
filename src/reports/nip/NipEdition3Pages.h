#pragma once

// The report pages of the NIP forms of edition 3, each form's pages in page order, for the
// preview of the declarations list (see ReportPage.h, PreviewPages).

#include "reports/ReportPage.h"

ReportPages Nip1Pages();
ReportPages Nip2Pages();
ReportPages Nip3Pages();
ReportPages Nip1APages();
ReportPages Nip2APages();
ReportPages NipBPages();
ReportPages NipCPages();
ReportPages NipDPages();
