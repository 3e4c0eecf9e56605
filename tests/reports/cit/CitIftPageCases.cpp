// The CIT-2 and IFT-1 pages in the table of every report page.

#include "../PageTesting.h"
#include "shell/EditionsPccCitIft.h"

std::vector<PageCase> CitIftPageCases() {
    std::vector<PageCase> cases;
    const auto rows = [](auto visit) { declaration_forms::PccCitIftRows(visit); };
    AddRowCases(cases, rows, Kind::Cit2);
    AddRowCases(cases, rows, Kind::Ift1);
    return cases;
}
