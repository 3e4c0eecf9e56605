#include "WierszeUE.h"

#include "core/DataModule.h"
#include "core/EuVat.h"

namespace wiersze_ue {

bool RowUsed(const TWierszUE& w, Currency kwota) {
    return !w.Kod.trimmed().isEmpty() || !w.Numer.trimmed().isEmpty() || !kwota.IsZero() || w.Trojstronna;
}

QString RowMessage(QChar part, int n, const QString& message) {
    return QStringLiteral("Część ") + part + QStringLiteral(" Wiersz ") + QString::number(n) +
           QStringLiteral(" - ") + message + QLatin1Char('\n');
}

QString RowFindings(QChar part, int n, const TWierszUE& w, Currency kwota) {
    QString lines;
    const bool kod = !w.Kod.trimmed().isEmpty();
    if (!kod)
        lines += RowMessage(part, n, QStringLiteral("kod kraju nie podany"));
    if (w.Numer.trimmed().isEmpty())
        lines += RowMessage(part, n, QStringLiteral("numer identyfikacyjny VAT kontrahenta nie podany"));
    else if (kod && !IsValidEuVatNumberFor(w.Numer, w.Kod))
        lines += RowMessage(part, n, QStringLiteral("nieprawidłowy NIP"));
    if (kwota.IsZero())
        lines += RowMessage(part, n, QStringLiteral("kwota nie podana"));
    return lines;
}

void WarnRowOutOfRange(int n) {
    DM->ShowWarning(QStringLiteral("Rząd poza zakresem - %1").arg(n));
}

} // namespace wiersze_ue
