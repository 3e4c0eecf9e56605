#pragma once

// NIP-2 of edition 3, page 3: the report page over the current record CurrentNip2.

#include "Nip2_3Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNip2.h"
#include "reports/ReportPage.h"

class TNip2_3_3Prev : public ReportPage<TNip2> {
public:
    TNip2_3_3Prev() : ReportPage(Nip2_3Page3(), &CurrentNip2) {}
};
