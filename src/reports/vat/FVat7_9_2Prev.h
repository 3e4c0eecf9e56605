#pragma once

// VAT-7, page 2 of edition 9: the report page over the current record CurrentVat7_9.

#include "Vat7Layout.h"
#include "records/CurrentRecords.h"
#include "records/vat/Vat7_9.h"
#include "reports/ReportPage.h"

class TVat7_9_2Prev : public ReportPage<TVat7_9> {
public:
    TVat7_9_2Prev() : ReportPage(Vat7_9Page2(), &CurrentVat7_9) {}
};
