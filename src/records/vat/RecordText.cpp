/*
 * Small tests and formatting of texts and dates, shared by records.
 */
#include "RecordText.h"

bool IsNoDate(const QDate& date) {
    // Day zero of OLE dates counts as an empty date.
    return !date.isValid() || date == QDate(1899, 12, 30);
}

QString FirstLineTrimmed(const QStringList& lines) {
    return lines.isEmpty() ? QString() : lines.first().trimmed();
}

bool LinesBlank(const QStringList& lines) {
    return lines.join(QString()).trimmed().isEmpty();
}

QString ParentsNames(const QString& ojciec, const QString& matka) {
    return ojciec + QStringLiteral(", ") + matka;
}
