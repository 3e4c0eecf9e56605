#pragma once

// VAT-UE/A, page 1: the report page over the current record CurrentVatUEA.

#include "VatUELayout.h"
#include "records/CurrentRecords.h"
#include "records/vat/TVatUEA.h"
#include "reports/ReportPage.h"

class TVatUEA_1Prev : public ReportPage<TVatUEA> {
public:
    TVatUEA_1Prev() : ReportPage(VatUEAPage1(), &CurrentVatUEA) {}
};
