/*
 * Supplies edition 2's compile-time field table and instantiates Pit5LForm for it.
 */
#include "TPit5L_2.h"

#include "Pit5LFormBody.h"
#include "records/pit/Pit5LFields.h"

namespace {
constexpr auto Table2 = Pit5LFields<TPit5L_2>();
} // namespace

FieldTable<TPit5L_2> TPit5L_2::Fields() {
    return Table2;
}

template class Pit5LForm<TPit5L_2>;
