// The PIT-5 pages of its three editions in the table of every report page.

#include "../PageTesting.h"
#include "shell/EditionsPit.h"

std::vector<PageCase> Pit5PageCases() {
    std::vector<PageCase> cases;
    AddTableCases<Pit5PageTable>(cases, [](auto visit) { declaration_forms::PitRows(visit); });
    return cases;
}
