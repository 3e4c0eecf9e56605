#pragma once

// NIP-2 of edition 4, page 4: the report page over the current record CurrentNip2_4.

#include "Nip2_4Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNip2_4.h"
#include "reports/ReportPage.h"

class TNip2_4_4Prev : public ReportPage<TNip2_4> {
public:
    TNip2_4_4Prev() : ReportPage(Nip2_4Page4(), &CurrentNip2_4) {}
};
