// The PIT forms in the forms table (FormTable.h): the table of editions' PIT rows.

#include "FormTable.h"
#include "shell/EditionsPit.h"
#include "shell/Pit8AGrid.h"

namespace form_sides {

std::vector<FormCase> PitForms() {
    std::vector<FormCase> cases;
    declaration_forms::PitRows([&cases](const auto& row) {
        // The PIT-13 overprint's points are measured from its form's reference corner, so its
        // grid takes them on the sheet.
        cases.push_back(row.Kind == Kind::Pit13 ? Case(row, Pit13OnSheet) : Case(row));
    });
    return cases;
}

} // namespace form_sides
