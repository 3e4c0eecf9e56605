// The VAT pages in the table of every report page.

#include "../PageTesting.h"
#include "reports/vat/Vat7Pages.h"
#include "reports/vat/VatRPages.h"
#include "reports/vat/VatUEPages.h"

std::vector<PageCase> VatPageCases() {
    return {
        CaseOf<TVat7_9_1Prev>("VAT-7 (9) page 1"),  CaseOf<TVat7_9_2Prev>("VAT-7 (9) page 2"),
        CaseOf<TVat7_1Prev>("VAT-7 (8) page 1"),    CaseOf<TVat7_2Prev>("VAT-7 (8) page 2"),
        CaseOf<TVatR_1_7Prev>("VAT-R page 1"),      CaseOf<TVatR_2_7Prev>("VAT-R page 2"),
        CaseOf<TVatRUE_1_1Prev>("VAT-R/UE page 1"), CaseOf<TVatZ_4Prev>("VAT-Z page 1"),
        CaseOf<TVatUE_1Prev>("VAT-UE page 1"),      CaseOf<TVatUE_2Prev>("VAT-UE page 2"),
        CaseOf<TVatUEA_1Prev>("VAT-UE/A page 1"),   CaseOf<TVatUEA_2Prev>("VAT-UE/A page 2"),
        CaseOf<TVatUEB_1Prev>("VAT-UE/B page 1"),   CaseOf<TVatUEB_2Prev>("VAT-UE/B page 2"),
    };
}
