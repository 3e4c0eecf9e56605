#pragma once

// NIP-2/A of edition 3, page 2: the report page over the current record CurrentNip2A.

#include "NipA_3Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNip2A.h"
#include "reports/ReportPage.h"

class TNip2A_3_2Prev : public ReportPage<TNip2A> {
public:
    TNip2A_3_2Prev() : ReportPage(Nip2A_3Page2(), &CurrentNip2A) {}
};
