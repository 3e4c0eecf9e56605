#pragma once

// NIP-1 of edition 4, page 4: the report page over the current record CurrentNip1_4.

#include "Nip1_4Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNip1_4.h"
#include "reports/ReportPage.h"

class TNip1_4_4Prev : public ReportPage<TNip1_4> {
public:
    TNip1_4_4Prev() : ReportPage(Nip1_4Page4(), &CurrentNip1_4) {}
};
