// The PIT-5 pages of its three editions in the table of every report page.

#include "../PageTesting.h"
#include "reports/pit/Pit5Pages.h"

std::vector<PageCase> Pit5PageCases() {
    return {
        CaseOf<TPit5_15_1Prev>("PIT-5 (15) page 1"), CaseOf<TPit5_15_2Prev>("PIT-5 (15) page 2"),
        CaseOf<TPit5_15_3Prev>("PIT-5 (15) page 3"), CaseOf<TPit5_15_4Prev>("PIT-5 (15) page 4"),
        CaseOf<TPit5_14_1Prev>("PIT-5 (14) page 1"), CaseOf<TPit5_14_2Prev>("PIT-5 (14) page 2"),
        CaseOf<TPit5_14_3Prev>("PIT-5 (14) page 3"), CaseOf<TPit5_14_4Prev>("PIT-5 (14) page 4"),
        CaseOf<TPit5_1Prev>("PIT-5 (13) page 1"),    CaseOf<TPit5_2Prev>("PIT-5 (13) page 2"),
        CaseOf<TPit5_3Prev>("PIT-5 (13) page 3"),    CaseOf<TPit5_4Prev>("PIT-5 (13) page 4"),
    };
}
