#pragma once

// NIP-B of edition 3, page 1: the report page over the current record CurrentNipB.

#include "NipBCD_3Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNipB.h"
#include "reports/ReportPage.h"

class TNipB_3_1Prev : public ReportPage<TNipB> {
public:
    TNipB_3_1Prev() : ReportPage(NipB_3Page1(), &CurrentNipB) {}
};
