#pragma once

// NIP-D of edition 3, page 2: the report page over the current record CurrentNipD.

#include "NipBCD_3Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNipD.h"
#include "reports/ReportPage.h"

class TNipD_3_2Prev : public ReportPage<TNipD> {
public:
    TNipD_3_2Prev() : ReportPage(NipD_3Page2(), &CurrentNipD) {}
};
