// The NIP pages of edition 4 in the table of every report page.

#include "../PageTesting.h"
#include "records/CurrentRecords.h"
#include "reports/nip/NipEdition4Pages.h"

std::vector<PageCase> Nip4PageCases() {
    std::vector<PageCase> cases;
    AddTableCases<NipEdition4PageTable>(cases, {{&CurrentNip1_4, "NIP-1 (4)"},
                                                {&CurrentNip2_4, "NIP-2 (4)"},
                                                {&CurrentNip3_4, "NIP-3 (4)"},
                                                {&CurrentNip2A_4, "NIP-2/A (4)"},
                                                {&CurrentNipB_4, "NIP-B (4)"},
                                                {&CurrentNipC_4, "NIP-C (4)"},
                                                {&CurrentNipD_4, "NIP-D (4)"}});
    return cases;
}
