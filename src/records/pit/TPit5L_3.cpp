/*
 * Supplies edition 3's compile-time field table, its caption with the edition instead of the
 * period, and the Pit5LForm instantiation.
 */
#include "TPit5L_3.h"

#include "Pit5LFormBody.h"
#include "records/pit/Pit5LFields.h"

namespace {
constexpr auto Table3 = Pit5LFields<TPit5L_3>();
} // namespace

FieldTable<TPit5L_3> TPit5L_3::Fields() {
    return Table3;
}

QString TPit5L_3::Caption() const {
    return QStringLiteral("PIT-5L (%1) - ").arg(QLatin1String(Wersja)) +
           PersonCaption(Nazwisko, Imie, DataUr);
}

template class Pit5LForm<TPit5L_3>;
