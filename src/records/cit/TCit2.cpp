/*
 * Binds TCit2 to its compile-time field table and instantiates its form.
 */
#include "TCit2.h"

#include "Cit2FormBody.h"
#include "records/cit/Cit2Fields.h"

namespace {
constexpr auto Table16 = Cit2Fields<TCit2>();
} // namespace

FieldTable<TCit2> TCit2::Fields() {
    return Table16;
}

template class Cit2Form<TCit2>;
