/*
 * Blank tests, small text joins and a register read; RegisterText reads whatever row is current,
 * so the caller must first place the register on the client.
 */
#include "RecordText.h"

#include "core/DataModule.h"
#include "core/Kinds.h"

bool IsNoDate(const QDate& date) {
    return !date.isValid() || date == QDate(1899, 12, 30);
}

bool IsBlankText(const QString& text) {
    return text.trimmed().isEmpty();
}

QString FirstLineTrimmed(const QStringList& lines) {
    return lines.isEmpty() ? QString() : lines.first().trimmed();
}

// Joining first makes several blank lines, such as " " and "", count as blank together.
bool LinesBlank(const QStringList& lines) {
    return lines.join(QString()).trimmed().isEmpty();
}

QString ParentsNames(const QString& ojciec, const QString& matka) {
    return JoinParts({ojciec, matka}, QStringLiteral(", "));
}

QString RegisterText(bool firma, const char* column) {
    Table& reg = firma ? DM->Firmy : DM->Podatnik;
    return reg.FieldByName(QString::fromLatin1(column)).AsString();
}
