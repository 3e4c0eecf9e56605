#pragma once

// VAT-Z, the page of edition 4: the report page over the current record CurrentVatZ_4.

#include "VatRLayout.h"
#include "records/CurrentRecords.h"
#include "records/vat/TVatZ_4.h"
#include "reports/ReportPage.h"

class TVatZ_4Prev : public ReportPage<TVatZ_4> {
public:
    TVatZ_4Prev() : ReportPage(VatZ_4Page1(), &CurrentVatZ_4) {}
};
