// The NIP pages of edition 3 in the table of every report page.

#include "../PageTesting.h"
#include "records/CurrentRecords.h"
#include "reports/nip/NipEdition3Pages.h"

std::vector<PageCase> Nip3EdPageCases() {
    std::vector<PageCase> cases;
    AddTableCases<NipEdition3PageTable>(cases, {{&CurrentNip1, "NIP-1 (3)"},
                                                {&CurrentNip2, "NIP-2 (3)"},
                                                {&CurrentNip3, "NIP-3 (3)"},
                                                {&CurrentNip1A, "NIP-1/A (3)"},
                                                {&CurrentNip2A, "NIP-2/A (3)"},
                                                {&CurrentNipB, "NIP-B (3)"},
                                                {&CurrentNipC, "NIP-C (3)"},
                                                {&CurrentNipD, "NIP-D (3)"}});
    return cases;
}
