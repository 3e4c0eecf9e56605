/*
 * Tells whether a counterparty row is filled in and words what is wrong with one that is.
 * RowFindings does not ask RowUsed itself: a wholly empty row would get three findings, so the
 * caller has to leave such rows out first.
 */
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

FindingLines RowFindings(QChar part, int n, int pole, const TWierszUE& w, Currency kwota) {
    FindingLines lines;
    const auto add = [&](int box, const QString& message) {
        // With the row's code at position 8, a finding on the number leads to 9 and one on the
        // amount to 10.
        lines.push_back({pole + box, RowMessage(part, n, message)});
    };
    const bool kod = !w.Kod.trimmed().isEmpty();
    if (!kod)
        add(0, QStringLiteral("kod kraju nie podany"));
    // The format depends on the country, so without a code a number is not checked.
    if (w.Numer.trimmed().isEmpty())
        add(1, QStringLiteral("numer identyfikacyjny VAT kontrahenta nie podany"));
    else if (kod && !IsValidEuVatNumberFor(w.Numer, w.Kod))
        add(1, QStringLiteral("nieprawidłowy NIP"));
    if (kwota.IsZero())
        add(2, QStringLiteral("kwota nie podana"));
    return lines;
}

void WarnRowOutOfRange(int n) {
    DM->ShowWarning(QStringLiteral("Rząd poza zakresem - %1").arg(n));
}

} // namespace wiersze_ue
