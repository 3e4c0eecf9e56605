#pragma once

// NIP-D of edition 4, page 1: the report page over the current record CurrentNipD_4.

#include "NipD_4Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNipD_4.h"
#include "reports/ReportPage.h"

class TNipD_4_1Prev : public ReportPage<TNipD_4> {
public:
    TNipD_4_1Prev() : ReportPage(NipD_4Page1(), &CurrentNipD_4) {}
};
