#pragma once

// NIP-D of edition 3, page 1: the report page over the current record CurrentNipD.

#include "NipBCD_3Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNipD.h"
#include "reports/ReportPage.h"

class TNipD_3_1Prev : public ReportPage<TNipD> {
public:
    TNipD_3_1Prev() : ReportPage(NipD_3Page1(), &CurrentNipD) {}
};
