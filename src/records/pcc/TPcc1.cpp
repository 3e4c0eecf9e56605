#include "TPcc1.h"

#include "records/pcc/Pcc1Fields.h"

namespace {
constexpr auto Table3 = Pcc1Fields<TPcc1>();
} // namespace

FieldTable<TPcc1> TPcc1::Fields() {
    return Table3;
}
