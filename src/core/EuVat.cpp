/*
 * Checks a number's shape through a table of functions: EuCountryIndex turns a country code into a
 * position, and IsValidEuVatNumber calls the function at that position in Formats. Formats runs
 * parallel to EuCountryCodes, so a country added or moved in one must be added or moved in the
 * other. Countries whose numbers are digits alone share the DigitsOnly template; the rest have a
 * function of their own, which settles the length before it looks at a character by its place.
 */
#include "EuVat.h"

namespace {

// QChar::isDigit would also take the digits of other scripts, so the range is compared directly.
bool IsAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsLetter(QChar c) {
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

// A letter that may open a French number: any but I and O.
bool IsFrenchLetter(QChar c) {
    return IsLetter(c) && c != QLatin1Char('I') && c != QLatin1Char('O');
}

// True when the characters from `first` to `last` (counted from 0) are all digits.
bool DigitsBetween(const QString& text, qsizetype first, qsizetype last) {
    // The length is not checked here: the caller must know that `last` lies within the text. An
    // empty range (`last` below `first`) counts as all digits.
    for (qsizetype i = first; i <= last; ++i) {
        if (!IsAsciiDigit(text[i]))
            return false;
    }
    return true;
}

} // namespace

bool IsDigits(const QString& text, int n) {
    return text.size() == n && DigitsBetween(text, 0, n - 1);
}

int EuCountryIndex(const QString& code) {
    const QString upper = code.toUpper();
    for (std::size_t i = 0; i < EuCountryCodes.size(); ++i) {
        if (EuCountryCodes[i] == upper)
            return static_cast<int>(i);
    }
    // 0 is also the index of "AT", so a caller cannot tell an unknown code from Austria: a number
    // under "XX" is held to "U" and 8 digits.
    return 0;
}

bool IsVatNumberAT(const QString& number) {
    return number.size() == 9 && number[0] == QLatin1Char('U') && DigitsBetween(number, 1, 8);
}

bool IsVatNumberES(const QString& number) {
    if (number.size() != 9)
        return false;
    const bool firstLetter = IsLetter(number[0]);
    const bool lastLetter = IsLetter(number[8]);
    // Both ends are tried first, since "A1234567B" would fail the next test, which wants a digit
    // in the last place.
    if (firstLetter && lastLetter)
        return DigitsBetween(number, 1, 7);
    if (firstLetter)
        return DigitsBetween(number, 1, 8);
    return lastLetter && DigitsBetween(number, 0, 7);
}

bool IsVatNumberFR(const QString& number) {
    if (number.size() != 11)
        return false;
    if (IsDigits(number, 11))
        return true;
    const bool firstLetter = IsLetter(number[0]);
    const bool secondLetter = IsLetter(number[1]);
    if (firstLetter && secondLetter)
        return IsFrenchLetter(number[0]) && IsFrenchLetter(number[1]) && DigitsBetween(number, 2, 10);
    if (firstLetter)
        return IsFrenchLetter(number[0]) && DigitsBetween(number, 1, 10);
    // Place 0 lies outside the digit range and is only known not to be a capital letter, so it
    // needs its own test: "1A234567890" passes, "-A234567890" does not.
    if (secondLetter)
        return IsFrenchLetter(number[1]) && IsAsciiDigit(number[0]) && DigitsBetween(number, 2, 10);
    return false;
}

bool IsVatNumberGB(const QString& number) {
    if (number.size() == 5) {
        const QString prefix = number.left(2).toUpper();
        return (prefix == QLatin1String("GD") || prefix == QLatin1String("HA")) &&
               DigitsBetween(number, 2, 4);
    }
    return IsDigits(number, 9) || IsDigits(number, 12);
}

bool IsVatNumberIE(const QString& number) {
    if (number.size() != 8 || !IsLetter(number[7]))
        return false;
    const QChar second = number[1];
    // Place 1 may hold a sign or a letter, as in "1+23456A"; the digits around it are then tested
    // apart. Otherwise the first seven places must all be digits, as in "1234567A".
    if (second == QLatin1Char('*') || second == QLatin1Char('+') || IsLetter(second))
        return IsAsciiDigit(number[0]) && DigitsBetween(number, 2, 6);
    return DigitsBetween(number, 0, 6);
}

bool IsVatNumberNL(const QString& number) {
    return number.size() == 12 && DigitsBetween(number, 0, 8) && number[9] == QLatin1Char('B') &&
           DigitsBetween(number, 10, 11);
}

bool IsVatNumberCY(const QString& number) {
    return number.size() == 9 && DigitsBetween(number, 0, 7) && IsLetter(number[8]);
}

namespace {

template <int... Lengths> bool DigitsOnly(const QString& number) {
    // One test per length, joined by "or": DigitsOnly<9, 12> takes 9 or 12 digits, but not 10.
    return (IsDigits(number, Lengths) || ...);
}

// The format of each country, in the order of EuCountryCodes.
using Format = bool (*)(const QString&);
// The size is fixed at 24: an entry left out at the end would compile as a null pointer and be
// called.
const std::array<Format, 24> Formats = {
    IsVatNumberAT,        // AT
    DigitsOnly<9>,        // BE
    DigitsOnly<9>,        // DE
    DigitsOnly<8>,        // DK
    DigitsOnly<9>,        // EL
    IsVatNumberES,        // ES
    DigitsOnly<8>,        // FI
    IsVatNumberFR,        // FR
    IsVatNumberGB,        // GB
    IsVatNumberIE,        // IE
    DigitsOnly<11>,       // IT
    DigitsOnly<8>,        // LU
    IsVatNumberNL,        // NL
    DigitsOnly<9>,        // PT
    DigitsOnly<12>,       // SE
    IsVatNumberCY,        // CY
    DigitsOnly<8, 9, 10>, // CZ
    DigitsOnly<9>,        // EE
    DigitsOnly<9, 12>,    // LT
    DigitsOnly<11>,       // LV
    DigitsOnly<8>,        // MT
    DigitsOnly<9, 10>,    // SK
    DigitsOnly<8>,        // SI
    DigitsOnly<8>,        // HU
};

} // namespace

bool IsValidEuVatNumber(const QString& number, int countryIndex) {
    if (countryIndex < 0 || countryIndex >= static_cast<int>(Formats.size()))
        return true; // no format known for the index
    return Formats[static_cast<std::size_t>(countryIndex)](number);
}

bool IsValidEuVatNumberFor(const QString& number, const QString& countryCode) {
    return IsValidEuVatNumber(number, EuCountryIndex(countryCode));
}

bool IsPolska(const QString& text) {
    return text.trimmed().toUpper() == QLatin1String("POLSKA");
}
