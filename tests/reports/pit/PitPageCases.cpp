// The PIT pages besides PIT-5: PIT-8A, PIT-11/8B, PIT-13, PIT-4 and PIT-5L in the table of every report page.

#include "../PageTesting.h"
#include "records/CurrentRecords.h"
#include "reports/pit/Pit4Pages.h"
#include "reports/pit/Pit5LPages.h"
#include "reports/pit/Pit8APages.h"

std::vector<PageCase> PitPageCases() {
    std::vector<PageCase> cases;
    AddTableCases<Pit8APageTable>(
        cases, {{&CurrentPit8A, "PIT-8A"}, {&CurrentPit11, "PIT-11/8B"}, {&CurrentPit13, "PIT-13"}});
    AddTableCases<Pit4PageTable>(
        cases,
        {{&CurrentPit4, "PIT-4 (15)"}, {&CurrentPit4_16, "PIT-4 (16)"}, {&CurrentPit4_17, "PIT-4 (17)"}});
    AddTableCases<Pit5LPageTable>(
        cases,
        {{&CurrentPit5L_3, "PIT-5L (3)"}, {&CurrentPit5L_2, "PIT-5L (2)"}, {&CurrentPit5L, "PIT-5L (1)"}});
    return cases;
}
