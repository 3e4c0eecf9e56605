#pragma once

// VAT-UE/B, page 1: the report page over the current record CurrentVatUEB (a VAT-UE/A sheet by another kind,
// read as one).

#include "VatUELayout.h"
#include "records/CurrentRecords.h"
#include "records/vat/TVatUEA.h"
#include "reports/ReportPage.h"

class TVatUEB_1Prev : public ReportPage<TVatUEA> {
public:
    TVatUEB_1Prev() : ReportPage(VatUEBPage1(), &CurrentVatUEB) {}
};
