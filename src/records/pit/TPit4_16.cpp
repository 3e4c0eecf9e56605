/*
 * Builds this edition's field table and instantiates the shared form code for it.
 */
#include "TPit4_16.h"

#include "Pit4FormBody.h"
#include "records/pit/Pit4Fields.h"

namespace {
constexpr auto Table16 = Pit4Fields<TPit4_16>();
} // namespace

FieldTable<TPit4_16> TPit4_16::Fields() {
    return Table16;
}

template class Pit4Form<TPit4_16>;
