#pragma once

// NIP-C of edition 4, page 2: the report page over the current record CurrentNipC_4.

#include "NipC_4Layout.h"
#include "records/CurrentRecords.h"
#include "records/nip/TNipC_4.h"
#include "reports/ReportPage.h"

class TNipC_4_2Prev : public ReportPage<TNipC_4> {
public:
    TNipC_4_2Prev() : ReportPage(NipC_4Page2(), &CurrentNipC_4) {}
};
