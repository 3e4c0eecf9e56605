#pragma once

// NIP-2 of edition 3, page 4: the report page over the current record CurrentNip2.

#include "Nip2_3Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNip2.h"
#include "reports/ReportPage.h"

class TNip2_3_4Prev : public ReportPage<TNip2> {
public:
    TNip2_3_4Prev() : ReportPage(Nip2_3Page4(), &CurrentNip2) {}
};
