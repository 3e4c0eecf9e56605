// The PCC, CIT and IFT forms in the forms table (FormTable.h): the table of editions' rows
// of those forms.

#include "FormTable.h"
#include "shell/EditionsPccCitIft.h"

namespace form_sides {

std::vector<FormCase> PccCitIftForms() {
    std::vector<FormCase> cases = CasesOf([](auto&& visit) { declaration_forms::PccCitIftRows(visit); });
    for (FormCase& c : cases) {
        if (c.Kind != Kind::Pcc2)
            continue;
        // The paper PCC-2 takes its NIP 6 mm from the sheet's left edge and 3.5 mm from its
        // top, outside the report page's band (10 mm and 5 mm in): the NIP alone is left off
        // its grid.
        c.Grid = [all = c.Grid] {
            std::vector<GridRow> rows = all();
            std::erase_if(rows,
                          [](const GridRow& r) { return r.Position.startsWith(QStringLiteral("P1 ")); });
            return rows;
        };
    }
    return cases;
}

} // namespace form_sides
