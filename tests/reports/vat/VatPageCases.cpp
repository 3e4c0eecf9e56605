// The VAT pages in the table of every report page.

#include "../PageTesting.h"
#include "records/CurrentRecords.h"
#include "reports/vat/Vat7Pages.h"
#include "reports/vat/VatRPages.h"
#include "reports/vat/VatUEPages.h"

std::vector<PageCase> VatPageCases() {
    std::vector<PageCase> cases;
    AddTableCases<Vat7PageTable>(cases, {{&CurrentVat7_9, "VAT-7 (9)"}, {&CurrentVat7, "VAT-7 (8)"}});
    AddTableCases<VatRPageTable>(
        cases, {{&CurrentVatR, "VAT-R"}, {&CurrentVatRUE, "VAT-R/UE"}, {&CurrentVatZ_4, "VAT-Z"}});
    AddTableCases<VatUEPageTable>(
        cases, {{&CurrentVatUE, "VAT-UE"}, {&CurrentVatUEA, "VAT-UE/A"}, {&CurrentVatUEB, "VAT-UE/B"}});
    return cases;
}
