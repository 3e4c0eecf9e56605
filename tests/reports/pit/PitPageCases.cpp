// The PIT pages besides PIT-5: PIT-8A, PIT-11/8B, PIT-13, PIT-4 and PIT-5L in the table of every report page.

#include "../PageTesting.h"
#include "reports/pit/Pit4Pages.h"
#include "reports/pit/Pit5LPages.h"
#include "reports/pit/Pit8APages.h"

std::vector<PageCase> PitPageCases() {
    return {
        CaseOf<TPit8A_1_11Prev>("PIT-8A page 1"),    CaseOf<TPit8A_2_11Prev>("PIT-8A page 2"),
        CaseOf<TPit11_1_12Prev>("PIT-11/8B page 1"), CaseOf<TPit11_2_12Prev>("PIT-11/8B page 2"),
        CaseOf<TPit13_1_10Prev>("PIT-13 page 1"),    CaseOf<TPit13_2_10Prev>("PIT-13 page 2"),
        CaseOf<TPit4_15_1Prev>("PIT-4 (15) page 1"), CaseOf<TPit4_15_2Prev>("PIT-4 (15) page 2"),
        CaseOf<TPit4_16_1Prev>("PIT-4 (16) page 1"), CaseOf<TPit4_16_2Prev>("PIT-4 (16) page 2"),
        CaseOf<TPit4_17_1Prev>("PIT-4 (17) page 1"), CaseOf<TPit4_17_2Prev>("PIT-4 (17) page 2"),
        CaseOf<TPit5L_3_1Prev>("PIT-5L (3) page 1"), CaseOf<TPit5L_3_2Prev>("PIT-5L (3) page 2"),
        CaseOf<TPit5L_3_3Prev>("PIT-5L (3) page 3"), CaseOf<TPit5L_2_1Prev>("PIT-5L (2) page 1"),
        CaseOf<TPit5L_2_2Prev>("PIT-5L (2) page 2"), CaseOf<TPit5L_2_3Prev>("PIT-5L (2) page 3"),
        CaseOf<TPit5L_1Prev>("PIT-5L (1) page 1"),   CaseOf<TPit5L_2Prev>("PIT-5L (1) page 2"),
        CaseOf<TPit5L_3Prev>("PIT-5L (1) page 3"),
    };
}
