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
    bool invalid = false;  // no amount: signs, separators and blanks alone; value is 0
    bool tooLarge = false; // the amount is beyond Currency's range; value is 0
    bool refused = false;  // not an amount as written; value is 0
};

// Reads a typed amount: blanks around it are dropped, and so is a unit the field's amounts
// are written with, before or after the number: the text the display format shows around
// its digits ("%"), or "zł" where it shows none. Blanks of any kind (plain, non-breaking)
// group thousands. Of "." and ",", the last is the decimal separator when both occur (and
// it occurs once: "1.234,56" and "1,234.56" are 1 234,56); a "," alone is the decimal
// separator ("1,234" is 1,234); a "." alone too ("1.5", "0.125"), unless exactly three
// digits follow it after a first thousands group ("1.234" is 1 234); a separator that
// occurs more than once only groups ("1.234.567"). Thousands groups after the first have
// exactly three digits, so "0,5,5" or "1,2,3.4" are never read as another number. A text
// equal to the display format's zero section, or to the zero as the format shows it, reads
// as 0; signs and separators without a digit are invalid and read as 0. Every other text is
// refused: a sign after the number ("100-", "12 zł-"), a bracket ("(100)"), separators
// that fit no reading, and any other character ("1e10", "0x10", "12a"), whose digits are
// never joined into another number. The amount is taken to the places the display format
// shows (AmountPlaces), so that what is read is what is shown and kept: rounded half away
// from zero where it shows decimals; a whole-zloty field hands it on as typed, its record
// taking it to whole zloty by the form's rule and the field showing what was kept. An
// amount beyond Currency's range is never wrapped or cut: the reading is tooLarge.
AmountReading ParseAmountText(const QString& text, const QString& displayFormat);

// The decimal places an amount shown in the display format has: those of its first
// section's placeholders after the point (at most four); two for the currency format
// (an empty display format).
int AmountPlaces(const QString& displayFormat);
