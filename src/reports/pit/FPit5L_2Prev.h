#pragma once

// PIT-5L, page 2 of edition 1 (the class carries the page number alone): the report page over the current
// record CurrentPit5L.

#include "Pit5LSheets.h"
#include "records/CurrentRecords.h"
#include "records/pit/TPit5L.h"
#include "reports/ReportPage.h"

class TPit5L_2Prev : public ReportPage<TPit5L> {
public:
    TPit5L_2Prev() : ReportPage(Pit5L_1Page2(), &CurrentPit5L) {}
};
