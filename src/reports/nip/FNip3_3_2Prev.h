#pragma once

// NIP-3 of edition 3, page 2: the report page over the current record CurrentNip3.

#include "Nip3_3Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNip3.h"
#include "reports/ReportPage.h"

class TNip3_3_2Prev : public ReportPage<TNip3> {
public:
    TNip3_3_2Prev() : ReportPage(Nip3_3Page2(), &CurrentNip3) {}
};
