/*
 * Builds edition 9's constant field table and instantiates its engine.
 */
#include "Vat7_9.h"

#include "Vat7FormBody.h"

namespace {
constexpr auto Table9 = vat7::Form2006Fields<TVat7_9>();
} // namespace

FieldTable<TVat7_9> TVat7_9::Fields() {
    return Table9;
}

template class Vat7Form<TVat7_9>;
