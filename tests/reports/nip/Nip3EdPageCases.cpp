// The NIP pages of edition 3 in the table of every report page.

#include "../PageTesting.h"
#include "shell/EditionsNip.h"

std::vector<PageCase> Nip3EdPageCases() {
    std::vector<PageCase> cases;
    AddTableCases<NipEdition3PageTable>(cases, [](auto visit) { declaration_forms::NipRows(visit); });
    return cases;
}
