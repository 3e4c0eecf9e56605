/*
 * Supplies edition 15's field table, caption and prefill rule, and instantiates Pit5Common.
 */
#include "TPit5_15.h"

#include "Pit5CommonBody.h"
#include "core/Kinds.h"
#include "core/Lookups.h"
#include "records/pit/Pit5Fields15.h"

namespace {
constexpr auto Table15 = Pit5Fields15<TPit5_15>(Pit5_15Sheet.Formats);
} // namespace

FieldTable<TPit5_15> TPit5_15::Fields() {
    return Table15;
}

// The stored edition decides here, not the year; for an edition other than 14 or 15 the null
// result names no layout to copy from.
const Pit5Layout* TPit5_15::PrefillFrom(int pitId, int) {
    const int wersja = GetWersja(pitId);
    return wersja == 14 || wersja == 15 ? &Pit5Layout15 : nullptr;
}

QString TPit5_15::Caption() const {
    return KindNames[Kind] + QStringLiteral(" (%1) - ").arg(QLatin1String(Wersja)) +
           PersonCaption(Nazwisko, Imie, DataUr);
}

template class Pit5Common<TPit5_15>;
