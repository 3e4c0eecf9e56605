#pragma once

// IFT-1/IFT-1R, page 1: the report page over the current record CurrentIft1.

#include "Ift1Layout.h"
#include "records/CurrentRecords.h"
#include "records/ift/TIft1.h"
#include "reports/ReportPage.h"

class TIft1_1Prev : public ReportPage<TIft1> {
public:
    TIft1_1Prev() : ReportPage(Ift1Page1(), &CurrentIft1) {}
};
