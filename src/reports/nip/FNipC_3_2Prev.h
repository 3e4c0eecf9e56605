#pragma once

// NIP-C of edition 3, page 2: the report page over the current record CurrentNipC.

#include "NipBCD_3Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNipC.h"
#include "reports/ReportPage.h"

class TNipC_3_2Prev : public ReportPage<TNipC> {
public:
    TNipC_3_2Prev() : ReportPage(NipC_3Page2(), &CurrentNipC) {}
};
