/*
 * Supplies the compile-time field table of edition 7 and instantiates VatRForm.
 */
#include "TVatR.h"

#include "VatRFormBody.h"
#include "records/vat/VatRFields.h"

namespace {
constexpr auto Table7 = vatr::Fields<TVatR>();
} // namespace

FieldTable<TVatR> TVatR::Fields() {
    return Table7;
}

template class VatRForm<TVatR>;
