#include "PageTesting.h"
#include "reports/vat/FVat7_1Prev.h"
#include "reports/vat/FVat7_2Prev.h"
#include "reports/vat/FVat7_9_1Prev.h"
#include "reports/vat/FVat7_9_2Prev.h"

const std::vector<PageCase>& AllPageCases() {
    static const std::vector<PageCase> cases = {
        CaseOf<TVat7_9_1Prev>("VAT-7 (9) page 1"),
        CaseOf<TVat7_9_2Prev>("VAT-7 (9) page 2"),
        CaseOf<TVat7_1Prev>("VAT-7 (8) page 1"),
        CaseOf<TVat7_2Prev>("VAT-7 (8) page 2"),
    };
    return cases;
}
