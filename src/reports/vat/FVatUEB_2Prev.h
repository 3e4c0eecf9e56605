#pragma once

// VAT-UE/B, page 2: the report page over the current record CurrentVatUEB (a VAT-UE/A sheet by another kind,
// read as one).

#include "VatUELayout.h"
#include "records/CurrentRecords.h"
#include "records/vat/TVatUEA.h"
#include "reports/ReportPage.h"

class TVatUEB_2Prev : public ReportPage<TVatUEA> {
public:
    TVatUEB_2Prev() : ReportPage(VatUEBPage2(), &CurrentVatUEB) {}
};
