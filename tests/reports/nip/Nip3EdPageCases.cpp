// The NIP pages of edition 3 in the table of every report page.

#include "../PageTesting.h"
#include "reports/nip/NipEdition3Pages.h"

std::vector<PageCase> Nip3EdPageCases() {
    return {
        CaseOf<TNip1_3_1Prev>("NIP-1 (3) page 1"),    CaseOf<TNip1_3_2Prev>("NIP-1 (3) page 2"),
        CaseOf<TNip1_3_3Prev>("NIP-1 (3) page 3"),    CaseOf<TNip1_3_4Prev>("NIP-1 (3) page 4"),
        CaseOf<TNip2_3_1Prev>("NIP-2 (3) page 1"),    CaseOf<TNip2_3_2Prev>("NIP-2 (3) page 2"),
        CaseOf<TNip2_3_3Prev>("NIP-2 (3) page 3"),    CaseOf<TNip2_3_4Prev>("NIP-2 (3) page 4"),
        CaseOf<TNip3_3_1Prev>("NIP-3 (3) page 1"),    CaseOf<TNip3_3_2Prev>("NIP-3 (3) page 2"),
        CaseOf<TNip1A_3_1Prev>("NIP-1/A (3) page 1"), CaseOf<TNip1A_3_2Prev>("NIP-1/A (3) page 2"),
        CaseOf<TNip2A_3_1Prev>("NIP-2/A (3) page 1"), CaseOf<TNip2A_3_2Prev>("NIP-2/A (3) page 2"),
        CaseOf<TNipB_3_1Prev>("NIP-B (3) page 1"),    CaseOf<TNipB_3_2Prev>("NIP-B (3) page 2"),
        CaseOf<TNipC_3_1Prev>("NIP-C (3) page 1"),    CaseOf<TNipC_3_2Prev>("NIP-C (3) page 2"),
        CaseOf<TNipD_3_1Prev>("NIP-D (3) page 1"),    CaseOf<TNipD_3_2Prev>("NIP-D (3) page 2"),
    };
}
