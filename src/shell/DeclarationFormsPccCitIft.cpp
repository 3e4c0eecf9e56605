// The rows of the declarations list made from the table's PCC, CIT-2 and IFT-1 rows.

#include "EditionsPccCitIft.h"

std::vector<FormEdition> declaration_forms::PccCitIftEditions() {
    return ListRows([](auto&& visit) { PccCitIftRows(visit); });
}
