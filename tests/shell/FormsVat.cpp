// The VAT forms in the forms table (FormTable.h): the table of editions' VAT rows.

#include "FormTable.h"
#include "shell/EditionsVat.h"

namespace form_sides {

std::vector<FormCase> VatForms() {
    return CasesOf([](auto&& visit) { declaration_forms::VatRows(visit); });
}

} // namespace form_sides
