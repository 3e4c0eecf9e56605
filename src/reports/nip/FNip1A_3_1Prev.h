#pragma once

// NIP-1/A of edition 3, page 1: the report page over the current record CurrentNip1A.

#include "NipA_3Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNip1A.h"
#include "reports/ReportPage.h"

class TNip1A_3_1Prev : public ReportPage<TNip1A> {
public:
    TNip1A_3_1Prev() : ReportPage(Nip1A_3Page1(), &CurrentNip1A) {}
};
