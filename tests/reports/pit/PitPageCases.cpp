// The PIT pages besides PIT-5: PIT-8A, PIT-11/8B, PIT-13, PIT-4 and PIT-5L in the table of every report page.

#include "../PageTesting.h"
#include "shell/EditionsPit.h"

std::vector<PageCase> PitPageCases() {
    std::vector<PageCase> cases;
    const auto rows = [](auto visit) { declaration_forms::PitRows(visit); };
    for (const std::uint8_t kind : {Kind::Pit8A, Kind::Pit11, Kind::Pit13})
        AddRowCases(cases, rows, kind);
    AddRowCases(cases, rows, Kind::Pit4);
    AddRowCases(cases, rows, Kind::Pit5L);
    return cases;
}
