#pragma once

// VAT-7, page 1 of edition 8: the report page over the current record CurrentVat7.

#include "Vat7Layout.h"
#include "records/CurrentRecords.h"
#include "records/vat/Vat7.h"
#include "reports/ReportPage.h"

class TVat7_1Prev : public ReportPage<TVat7> {
public:
    TVat7_1Prev() : ReportPage(Vat7_8Page1(), &CurrentVat7) {}
};
