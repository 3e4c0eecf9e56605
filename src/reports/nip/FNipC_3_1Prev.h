#pragma once

// NIP-C of edition 3, page 1: the report page over the current record CurrentNipC.

#include "NipBCD_3Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNipC.h"
#include "reports/ReportPage.h"

class TNipC_3_1Prev : public ReportPage<TNipC> {
public:
    TNipC_3_1Prev() : ReportPage(NipC_3Page1(), &CurrentNipC) {}
};
