/*
 * Builds the PCC-2 field table at compile time and instantiates its form.
 */
#include "TPCC2.h"

#include "Pcc2FormBody.h"
#include "records/pcc/Pcc2Fields.h"

namespace {
constexpr auto Table1 = Pcc2Fields<TPCC2>();
} // namespace

FieldTable<TPCC2> TPCC2::Fields() {
    return Table1;
}

template class Pcc2Form<TPCC2>;
