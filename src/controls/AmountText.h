#pragma once

// Amounts as the amount edit shows and reads them, by fixed Polish rules: a decimal comma
// and thousands grouped with a non-breaking space.

#include "platform/Currency.h"

#include <QString>

// The amount formatted by a numeric format pattern: digit placeholders "0" (always shown)
// and "#" (shown when significant), "." the decimal comma, "," anywhere grouping the
// thousands, text in quotes and any other character copied as it stands; up to three
// sections separated by ";" for positive, negative and zero amounts (an empty or missing
// section falls back to the first; the first section of a negative amount gets a minus
// sign). The amount is rounded half away from zero to the places the pattern shows.
QString FormatFloatPattern(Currency amount, const QString& pattern);

// The amount in the currency format: "1 234,56 zł".
QString FormatCurrencyText(Currency amount);

struct AmountReading {
    Currency value;
    bool invalid = false;  // the text did not convert; value is its lenient reading
    bool tooLarge = false; // the amount is beyond Currency's range; value is 0
};

// Reads a typed amount leniently: text before the first sign, digit or separator and
// after the last digit or separator is dropped, blanks of any kind (plain, non-breaking)
// removed as thousands groups, and the separators read as typed: when the text holds
// both "." and ",", the last of them is the decimal separator and the other groups
// thousands; one that occurs more than once only groups ("1.234.567" and "1,234,567" are
// 1 234 567, "1.234,56" and "1,234.56" are 1 234,56, "1234.56" is 1 234,56). The rest is
// converted. When that fails, a text equal to the display format's zero section reads as
// 0; otherwise every character but signs, digits and separators is dropped and the rest
// converted again (0 when even that fails), and the reading is invalid. An amount beyond
// Currency's range is never wrapped or cut: the reading is tooLarge.
AmountReading ParseAmountText(const QString& text, const QString& displayFormat);
