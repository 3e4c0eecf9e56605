// The NIP pages of edition 4 in the table of every report page.

#include "../PageTesting.h"
#include "reports/nip/NipEdition4Pages.h"

std::vector<PageCase> Nip4PageCases() {
    return {
        CaseOf<TNip1_4_1Prev>("NIP-1 (4) page 1"),    CaseOf<TNip1_4_2Prev>("NIP-1 (4) page 2"),
        CaseOf<TNip1_4_3Prev>("NIP-1 (4) page 3"),    CaseOf<TNip1_4_4Prev>("NIP-1 (4) page 4"),
        CaseOf<TNip2_4_1Prev>("NIP-2 (4) page 1"),    CaseOf<TNip2_4_2Prev>("NIP-2 (4) page 2"),
        CaseOf<TNip2_4_3Prev>("NIP-2 (4) page 3"),    CaseOf<TNip2_4_4Prev>("NIP-2 (4) page 4"),
        CaseOf<TNip3_4_1Prev>("NIP-3 (4) page 1"),    CaseOf<TNip3_4_2Prev>("NIP-3 (4) page 2"),
        CaseOf<TNip2A_4_1Prev>("NIP-2/A (4) page 1"), CaseOf<TNip2A_4_2Prev>("NIP-2/A (4) page 2"),
        CaseOf<TNipB_4_1Prev>("NIP-B (4) page 1"),    CaseOf<TNipB_4_2Prev>("NIP-B (4) page 2"),
        CaseOf<TNipC_4_1Prev>("NIP-C (4) page 1"),    CaseOf<TNipC_4_2Prev>("NIP-C (4) page 2"),
        CaseOf<TNipD_4_1Prev>("NIP-D (4) page 1"),    CaseOf<TNipD_4_2Prev>("NIP-D (4) page 2"),
    };
}
