/*
 * Supplies this edition's field table and its warning texts, and instantiates the shared form code
 * for it, which needs the bodies included here.
 */
#include "TPit4.h"

#include "Pit4FormBody.h"
#include "records/pit/Pit4Fields.h"

namespace {
constexpr auto Table15 = Pit4Fields<TPit4>();
} // namespace

FieldTable<TPit4> TPit4::Fields() {
    return Table15;
}

QString TPit4::UndefinedField(const QString& routine, int n) {
    if (routine == QLatin1String("GetDruk"))
        return QStringLiteral("Pit-4 Druk. Błędny numer pola ") + QString::number(n);
    return QStringLiteral("Brak pola: ") + QString::number(n);
}

template class Pit4Form<TPit4>;
