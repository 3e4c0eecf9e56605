/*
 * Words the message for a commit cut off after it was sent, and passes it to DbError along with
 * the failure's codes, detail and system errors.
 */
#include "CommitUnknown.h"

#include "CallBound.h"

#include <ibase.h>

namespace {
// `unknown` stops at a dash so that each branch can end the sentence with its own advice;
// `checked` promises that the next save looks first.
QString UnknownText(const DbError& failure, const QString& doing, bool checked) {
    const QString unknown =
        checked
            ? QStringLiteral("Nie wiadomo jeszcze, czy zmiany zostały zapisane: program sprawdzi to przy "
                             "następnym zapisie, zanim zapisze je ponownie, i nie zapisze niczego dwa razy. "
                             "Dane w otwartych oknach pozostały - ")
            : QStringLiteral("Nie wiadomo jeszcze, czy zmiany zostały zapisane - sprawdź to, gdy baza danych "
                             "będzie dostępna. Dane w otwartych oknach pozostały - ");
    // NotAnswering adds this code when the watch aborted the call, so only this text names the
    // bound.
    if (failure.HasCode(isc_unavailable)) {
        QString what = doing;
        // Indexing an empty QString is out of range; "zapis deklaracji" becomes "Zapis deklaracji
        // przerwano po 5 sekundach".
        if (!what.isEmpty())
            what[0] = what[0].toUpper();
        return QStringLiteral("Serwer baz danych Firebird nie odpowiada.\r%1 przerwano po %2 sekundach "
                              "oczekiwania, gdy zmiany były już wysłane do zapisu. ")
                   .arg(what)
                   .arg(DatabaseAnswerBound.count()) +
               unknown + QStringLiteral("spróbuj ponownie, gdy serwer będzie dostępny.");
    }
    return QStringLiteral(
               "Połączenie z bazą danych zostało przerwane (serwer zatrzymany albo przerwa w sieci), "
               "gdy zmiany były już wysłane do zapisu. ") +
           unknown + QStringLiteral("spróbuj ponownie: program połączy się z bazą od nowa.");
}
} // namespace

CommitUnknown::CommitUnknown(const DbError& failure, std::int64_t transactionId, const QString& doing)
    : CommitUnknown(failure, transactionId, doing, false) {}

// Checked() passes the exception itself as `failure`: its kept codes choose the same branch again,
// and the text is rebuilt from `doing_`, not extended.
CommitUnknown::CommitUnknown(const DbError& failure, std::int64_t transactionId, const QString& doing,
                             bool checked)
    : DbError(UnknownText(failure, doing, checked), failure.Codes(), failure.Detail(),
              failure.SystemErrors()),
      transactionId_(transactionId), doing_(doing) {}
