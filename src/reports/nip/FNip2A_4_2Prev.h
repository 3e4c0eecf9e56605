#pragma once

// NIP-2/A of edition 4, page 2: the report page over the current record CurrentNip2A_4.

#include "Nip2A_4Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNip2A_4.h"
#include "reports/ReportPage.h"

class TNip2A_4_2Prev : public ReportPage<TNip2A_4> {
public:
    TNip2A_4_2Prev() : ReportPage(Nip2A_4Page2(), &CurrentNip2A_4) {}
};
