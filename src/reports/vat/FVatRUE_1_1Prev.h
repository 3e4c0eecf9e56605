#pragma once

// VAT-R/UE, the page of edition 1: the report page over the current record CurrentVatRUE.

#include "VatRLayout.h"
#include "records/CurrentRecords.h"
#include "records/vat/TVatRUE.h"
#include "reports/ReportPage.h"

class TVatRUE_1_1Prev : public ReportPage<TVatRUE> {
public:
    TVatRUE_1_1Prev() : ReportPage(VatRUE_1Page1(), &CurrentVatRUE) {}
};
