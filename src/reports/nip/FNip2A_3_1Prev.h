#pragma once

// NIP-2/A of edition 3, page 1: the report page over the current record CurrentNip2A.

#include "NipA_3Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNip2A.h"
#include "reports/ReportPage.h"

class TNip2A_3_1Prev : public ReportPage<TNip2A> {
public:
    TNip2A_3_1Prev() : ReportPage(Nip2A_3Page1(), &CurrentNip2A) {}
};
