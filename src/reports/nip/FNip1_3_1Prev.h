#pragma once

// NIP-1 of edition 3, page 1: the report page over the current record CurrentNip1.

#include "Nip1_3Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNip1.h"
#include "reports/ReportPage.h"

class TNip1_3_1Prev : public ReportPage<TNip1> {
public:
    TNip1_3_1Prev() : ReportPage(Nip1_3Page1(), &CurrentNip1) {}
};
