/*
 * Binds TIft1 to its compile-time field table and instantiates its form.
 */
#include "TIft1.h"

#include "Ift1FormBody.h"
#include "records/ift/Ift1Fields.h"

namespace {
constexpr auto Table5 = Ift1Fields<TIft1>();
} // namespace

FieldTable<TIft1> TIft1::Fields() {
    return Table5;
}

template class Ift1Form<TIft1>;
