#pragma once

// VAT-R, page 2 of edition 7: the report page over the current record CurrentVatR.

#include "VatRLayout.h"
#include "records/CurrentRecords.h"
#include "records/vat/TVatR.h"
#include "reports/ReportPage.h"

class TVatR_2_7Prev : public ReportPage<TVatR> {
public:
    TVatR_2_7Prev() : ReportPage(VatR_7Page2(), &CurrentVatR) {}
};
