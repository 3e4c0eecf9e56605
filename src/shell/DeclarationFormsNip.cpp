// The rows of the declarations list made from the table's NIP rows.

#include "EditionsNip.h"

std::vector<FormEdition> declaration_forms::NipEditions() {
    return ListRows([](auto&& visit) { NipRows(visit); });
}
