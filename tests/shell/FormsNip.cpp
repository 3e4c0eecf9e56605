// The NIP forms in the forms table (FormTable.h): the table of editions' NIP rows.

#include "FormTable.h"
#include "shell/EditionsNip.h"

namespace form_sides {

std::vector<FormCase> NipForms() {
    return CasesOf([](auto&& visit) { declaration_forms::NipRows(visit); });
}

} // namespace form_sides
