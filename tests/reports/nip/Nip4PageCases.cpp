// The NIP pages of edition 4 in the table of every report page.

#include "../PageTesting.h"
#include "shell/EditionsNip.h"

std::vector<PageCase> Nip4PageCases() {
    std::vector<PageCase> cases;
    AddTableCases<NipEdition4PageTable>(cases, [](auto visit) { declaration_forms::NipRows(visit); });
    return cases;
}
