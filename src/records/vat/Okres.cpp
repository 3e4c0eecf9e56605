/*
 * Joins a month or quarter and a year into one text, splits it again, and checks the pair.
 */
#include "Okres.h"

#include "core/Messages.h"

namespace okres {

namespace {

int WholeNumber(const QString& part) {
    bool ok = false;
    const int value = part.toInt(&ok, 10);
    // Text that is not a number, or is too large for an int, counts as not given.
    return ok ? value : 0;
}

} // namespace

QString FormatOkres(int miesiac, int rok) {
    return QString::number(miesiac) + QLatin1Char('/') + QString::number(rok);
}

int OkresMiesiac(const QString& text) {
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    return slash < 0 ? 0 : WholeNumber(text.left(slash));
}

int OkresRok(const QString& text) {
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    // Everything after the first slash must be one number: "4/2006" gives 2006, "4/2006/1" gives
    // 0.
    return slash < 0 ? 0 : WholeNumber(text.mid(slash + 1));
}

bool BothOrNone(int a, int b) {
    return (a == 0) == (b == 0);
}

bool YearAccepted(int rok) {
    return rok == 0 || rok >= 1900;
}

FindingLine MsgObydwaPola(int pole) {
    return PozycjaLine(pole, QStringLiteral("należy wypełnić obydwa pola"));
}

} // namespace okres
