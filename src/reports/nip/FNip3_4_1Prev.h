#pragma once

// NIP-3 of edition 4, page 1: the report page over the current record CurrentNip3_4.

#include "Nip3_4Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNip3_4.h"
#include "reports/ReportPage.h"

class TNip3_4_1Prev : public ReportPage<TNip3_4> {
public:
    TNip3_4_1Prev() : ReportPage(Nip3_4Page1(), &CurrentNip3_4) {}
};
