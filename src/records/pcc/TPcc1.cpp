/*
 * Builds the PCC-1 field table at compile time and instantiates its form.
 */
#include "TPcc1.h"

#include "Pcc1FormBody.h"
#include "records/pcc/Pcc1Fields.h"

namespace {
constexpr auto Table3 = Pcc1Fields<TPcc1>();
} // namespace

FieldTable<TPcc1> TPcc1::Fields() {
    return Table3;
}

template class Pcc1Form<TPcc1>;
