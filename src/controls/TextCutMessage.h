#pragma once

// What a screen says of a text pasted, dropped or taken from the register that was cut to
// its field's length: "tekst skrócony do <length> znaków" ("znaku" for one), after the
// position or the field it names.

#include <QString>

inline QString TextCutMessage(int length) {
    return QStringLiteral("tekst skrócony do %1 %2")
        .arg(length)
        .arg(length == 1 ? QStringLiteral("znaku") : QStringLiteral("znaków"));
}
