/*
 * Builds edition 1's field table at compile time and instantiates Pit5LForm for it.
 */
#include "TPit5L.h"

#include "Pit5LFormBody.h"
#include "records/pit/Pit5LFields.h"

namespace {
constexpr auto Table1 = Pit5LFields<TPit5L>();
} // namespace

FieldTable<TPit5L> TPit5L::Fields() {
    return Table1;
}

// GetDruk, the print check, has its own wording; other routines share one.
QString TPit5L::UndefinedField(const QString& routine, int n) {
    if (routine == QLatin1String("GetDruk"))
        return QStringLiteral("Pit-5L Druk. Błędny numer pola ") + QString::number(n);
    return QStringLiteral("Brak pola: ") + QString::number(n);
}

template class Pit5LForm<TPit5L>;
