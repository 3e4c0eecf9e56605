// The rows of the declarations list made from the table's PIT rows.

#include "EditionsPit.h"

std::vector<FormEdition> declaration_forms::PitEditions() {
    return ListRows([](auto&& visit) { PitRows(visit); });
}
