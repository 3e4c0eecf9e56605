#pragma once

// IFT-1/IFT-1R, page 2: the report page over the current record CurrentIft1.

#include "Ift1Layout.h"
#include "records/CurrentRecords.h"
#include "records/ift/TIft1.h"
#include "reports/ReportPage.h"

class TIft1_2Prev : public ReportPage<TIft1> {
public:
    TIft1_2Prev() : ReportPage(Ift1Page2(), &CurrentIft1) {}
};
