// The CIT-2 and IFT-1 pages in the table of every report page.

#include "../PageTesting.h"
#include "reports/cit/Cit2Pages.h"
#include "reports/ift/Ift1Pages.h"

std::vector<PageCase> CitIftPageCases() {
    return {
        CaseOf<TCit2_16_1Prev>("CIT-2 (16) page 1"),
        CaseOf<TCit2_16_2Prev>("CIT-2 (16) page 2"),
        CaseOf<TIft1_1Prev>("IFT-1 page 1"),
        CaseOf<TIft1_2Prev>("IFT-1 page 2"),
    };
}
