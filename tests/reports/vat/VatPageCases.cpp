// The VAT pages in the table of every report page.

#include "../PageTesting.h"
#include "shell/EditionsVat.h"

std::vector<PageCase> VatPageCases() {
    std::vector<PageCase> cases;
    const auto rows = [](auto visit) { declaration_forms::VatRows(visit); };
    AddTableCases<Vat7PageTable>(cases, rows);
    AddTableCases<VatUEPageTable>(cases, rows);
    for (const std::uint8_t notice : {Kind::VatR, Kind::VatRUE, Kind::VatZ})
        AddRowCases(cases, rows, notice);
    return cases;
}
