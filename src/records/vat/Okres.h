#pragma once

// A period of a notice given as two numbers, the month (or quarter) and the year, and kept
// in the value table of texts as one text: the first number, "/", the year ("4/2006"; a
// period not given is "0/0").

#include "core/Messages.h"

#include <QString>

namespace okres {

// The first number in decimal, "/", the second in decimal.
QString FormatOkres(int miesiac, int rok);
// The whole number before the first "/"; 0 when there is no "/" or that part is not a
// whole number.
int OkresMiesiac(const QString& text);
// The whole number after the first "/"; 0 likewise.
int OkresRok(const QString& text);
// Both numbers given, or neither.
bool BothOrNone(int a, int b);
// A year is taken when it is 0 (not given) or 1900 or later.
bool YearAccepted(int rok);
// "Pozycja <n> - należy wypełnić obydwa pola" and a line feed.
FindingLine MsgObydwaPola(int pole);

} // namespace okres
