// The PIT-5 pages of every edition in the table of every report page, found through the
// editions' rows, so that an edition added by its row alone is tested with the others.

#include "../PageTesting.h"
#include "shell/EditionsPit.h"

std::vector<PageCase> Pit5PageCases() {
    std::vector<PageCase> cases;
    AddRowCases(
        cases, [](auto visit) { declaration_forms::PitRows(visit); }, Kind::Pit5);
    return cases;
}
