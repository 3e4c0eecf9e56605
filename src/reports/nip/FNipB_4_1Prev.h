#pragma once

// NIP-B of edition 4, page 1: the report page over the current record CurrentNipB_4.

#include "NipB_4Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNipB_4.h"
#include "reports/ReportPage.h"

class TNipB_4_1Prev : public ReportPage<TNipB_4> {
public:
    TNipB_4_1Prev() : ReportPage(NipB_4Page1(), &CurrentNipB_4) {}
};
