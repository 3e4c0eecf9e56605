// The NIP pages of edition 3 in the table of every report page, found through the editions'
// rows.

#include "../PageTesting.h"
#include "shell/EditionsNip.h"

#include <cstring>

std::vector<PageCase> Nip3EdPageCases() {
    std::vector<PageCase> cases;
    AddRowCases(cases, [](const auto& visit) {
        declaration_forms::NipRows([&visit](const auto& row) {
            if (std::strcmp(row.Edition, "4") != 0)
                visit(row);
        });
    });
    return cases;
}
