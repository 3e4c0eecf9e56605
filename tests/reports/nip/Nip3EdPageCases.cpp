// The NIP pages of edition 3 in the table of every report page, found through the editions'
// rows.

#include "../PageTesting.h"
#include "shell/EditionsNip.h"
#include "support/NipDesign.h"

std::vector<PageCase> Nip3EdPageCases() {
    std::vector<PageCase> cases;
    AddRowCases(cases, [](const auto& visit) {
        declaration_forms::NipRows([&visit](const auto& row) {
            if (!nip_design::OfEdition4Design(row))
                visit(row);
        });
    });
    return cases;
}
