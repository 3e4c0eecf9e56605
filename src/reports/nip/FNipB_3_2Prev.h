#pragma once

// NIP-B of edition 3, page 2: the report page over the current record CurrentNipB.

#include "NipBCD_3Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNipB.h"
#include "reports/ReportPage.h"

class TNipB_3_2Prev : public ReportPage<TNipB> {
public:
    TNipB_3_2Prev() : ReportPage(NipB_3Page2(), &CurrentNipB) {}
};
