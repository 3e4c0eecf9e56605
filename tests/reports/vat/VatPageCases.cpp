// The VAT pages of every edition in the table of every report page, found through the
// editions' rows, so that an edition added by its row alone is tested with the others.

#include "../PageTesting.h"
#include "shell/EditionsVat.h"

std::vector<PageCase> VatPageCases() {
    std::vector<PageCase> cases;
    AddRowCases(cases, [](auto visit) { declaration_forms::VatRows(visit); });
    return cases;
}
