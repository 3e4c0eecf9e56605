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
    bool invalid = false; // the text did not convert; value is its lenient reading
};

// Reads a typed amount leniently: text before the first sign, digit or decimal separator
// and after the last digit or separator is dropped, the thousands separators removed,
// the rest converted. When that fails, a text equal to the display format's zero section
// reads as 0; otherwise every character but signs, digits and the last separator is
// dropped and the rest converted again (0 when even that fails), and the reading is
// invalid. Both the decimal comma and the point are separators.
AmountReading ParseAmountText(const QString& text, const QString& displayFormat);
