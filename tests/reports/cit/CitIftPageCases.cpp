// The CIT-2 and IFT-1 pages in the table of every report page.

#include "../PageTesting.h"
#include "records/CurrentRecords.h"
#include "reports/cit/Cit2Pages.h"
#include "reports/ift/Ift1Pages.h"

std::vector<PageCase> CitIftPageCases() {
    std::vector<PageCase> cases;
    AddTableCases<Cit2PageTable>(cases, {{&CurrentCit2, "CIT-2 (16)"}});
    AddTableCases<Ift1PageTable>(cases, {{&CurrentIft1, "IFT-1"}});
    return cases;
}
