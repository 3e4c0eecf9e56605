#pragma once

// VAT-UE, page 1: the report page over the current record CurrentVatUE.

#include "VatUELayout.h"
#include "records/CurrentRecords.h"
#include "records/vat/TVatUE.h"
#include "reports/ReportPage.h"

class TVatUE_1Prev : public ReportPage<TVatUE> {
public:
    TVatUE_1Prev() : ReportPage(VatUEPage1(), &CurrentVatUE) {}
};
