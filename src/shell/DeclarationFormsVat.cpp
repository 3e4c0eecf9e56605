// The rows of the declarations list made from the table's VAT rows.

#include "EditionsVat.h"

std::vector<FormEdition> declaration_forms::VatEditions() {
    return ListRows([](auto&& visit) { VatRows(visit); });
}
