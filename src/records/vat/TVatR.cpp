#include "TVatR.h"

#include "records/vat/VatRFields.h"

namespace {
constexpr auto Table7 = vatr::Fields<TVatR>();
} // namespace

FieldTable<TVatR> TVatR::Fields() {
    return Table7;
}
