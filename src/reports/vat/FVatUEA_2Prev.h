#pragma once

// VAT-UE/A, page 2: the report page over the current record CurrentVatUEA.

#include "VatUELayout.h"
#include "records/CurrentRecords.h"
#include "records/vat/TVatUEA.h"
#include "reports/ReportPage.h"

class TVatUEA_2Prev : public ReportPage<TVatUEA> {
public:
    TVatUEA_2Prev() : ReportPage(VatUEAPage2(), &CurrentVatUEA) {}
};
