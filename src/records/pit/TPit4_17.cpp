/*
 * Builds this edition's field table, instantiates the shared form code and forms a caption from
 * the edition and the payer's name.
 */
#include "TPit4_17.h"

#include "Pit4FormBody.h"
#include "records/pit/PayerHeader.h"
#include "records/pit/Pit4Fields.h"

namespace {
constexpr auto Table17 = Pit4Fields<TPit4_17>();
} // namespace

FieldTable<TPit4_17> TPit4_17::Fields() {
    return Table17;
}

QString TPit4_17::Caption() const {
    return QStringLiteral("PIT-4 (%1) - ").arg(QLatin1String(Wersja)) + FirstLineTrimmed(P8);
}

template class Pit4Form<TPit4_17>;
