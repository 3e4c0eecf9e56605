#pragma once

// NIP-1/A of edition 3, page 2: the report page over the current record CurrentNip1A.

#include "NipA_3Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNip1A.h"
#include "reports/ReportPage.h"

class TNip1A_3_2Prev : public ReportPage<TNip1A> {
public:
    TNip1A_3_2Prev() : ReportPage(Nip1A_3Page2(), &CurrentNip1A) {}
};
