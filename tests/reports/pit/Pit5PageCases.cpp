// The PIT-5 pages of its three editions in the table of every report page.

#include "../PageTesting.h"
#include "records/CurrentRecords.h"
#include "reports/pit/Pit5Pages.h"

std::vector<PageCase> Pit5PageCases() {
    std::vector<PageCase> cases;
    AddTableCases<Pit5PageTable>(
        cases,
        {{&CurrentPit5_15, "PIT-5 (15)"}, {&CurrentPit5_14, "PIT-5 (14)"}, {&CurrentPit5, "PIT-5 (13)"}});
    return cases;
}
