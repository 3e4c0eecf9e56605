#pragma once

// VAT-UE, page 2: the report page over the current record CurrentVatUE.

#include "VatUELayout.h"
#include "records/CurrentRecords.h"
#include "records/vat/TVatUE.h"
#include "reports/ReportPage.h"

class TVatUE_2Prev : public ReportPage<TVatUE> {
public:
    TVatUE_2Prev() : ReportPage(VatUEPage2(), &CurrentVatUE) {}
};
