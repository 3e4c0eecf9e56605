/*
 * Supplies edition 14's field table and prefill rule, and instantiates Pit5Common.
 */
#include "TPit5_14.h"

#include "Pit5CommonBody.h"
#include "records/pit/Pit5Fields15.h"

namespace {
constexpr auto Table14 = Pit5Fields14<TPit5_14>(Pit5_14Sheet.Formats);
} // namespace

FieldTable<TPit5_14> TPit5_14::Fields() {
    return Table14;
}

// Only the year decides; pitId is not consulted.
const Pit5Layout* TPit5_14::PrefillFrom(int, int rok) {
    return rok == 2004 ? &Pit5Layout13 : &Pit5Layout14;
}

template class Pit5Common<TPit5_14>;
