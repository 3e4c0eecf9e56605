#pragma once

// The shape of a counterparty's VAT identification number in another member state of
// the European Union, by its two-letter country code: length, digits and letters in
// given places. No foreign check digit is computed. Also the test whether a country
// field names Poland.

#include <QString>
#include <array>

// The country codes in the order of the country index.
inline const std::array<QString, 24> EuCountryCodes = {
    QStringLiteral("AT"), QStringLiteral("BE"), QStringLiteral("DE"), QStringLiteral("DK"),
    QStringLiteral("EL"), QStringLiteral("ES"), QStringLiteral("FI"), QStringLiteral("FR"),
    QStringLiteral("GB"), QStringLiteral("IE"), QStringLiteral("IT"), QStringLiteral("LU"),
    QStringLiteral("NL"), QStringLiteral("PT"), QStringLiteral("SE"), QStringLiteral("CY"),
    QStringLiteral("CZ"), QStringLiteral("EE"), QStringLiteral("LT"), QStringLiteral("LV"),
    QStringLiteral("MT"), QStringLiteral("SK"), QStringLiteral("SI"), QStringLiteral("HU")};

// True when the text is exactly n characters, all of them the digits 0 to 9.
bool IsDigits(const QString& text, int n);

// The index of the country code (upper-cased first) in EuCountryCodes; 0 (Austria)
// for a code that is not in the list.
int EuCountryIndex(const QString& code);

// True when the number (without its country code, not trimmed) has the format of the
// country with that index; an index outside the list accepts any number.
bool IsValidEuVatNumber(const QString& number, int countryIndex);

// IsValidEuVatNumber of the number under EuCountryIndex of the code.
bool IsValidEuVatNumberFor(const QString& number, const QString& countryCode);

// True when the text, trimmed and upper-cased (Polish letters included), is "POLSKA".
bool IsPolska(const QString& text);

// The formats that are more than a count of digits. A letter is one of A to Z in upper
// case; the number is not upper-cased, except the two-letter prefix of GB.
bool IsVatNumberAT(const QString& number); // "U" and 8 digits
bool IsVatNumberES(const QString& number); // 9: letter, 7 digits, letter; letter, 8 digits; 8 digits, letter
bool IsVatNumberFR(
    const QString& number); // 11: digits, with letters other than I and O allowed in places 1-2
bool IsVatNumberGB(const QString& number); // "GD"/"HA" and 3 digits; 9 digits; 12 digits
bool IsVatNumberIE(const QString& number); // 8 characters ending in a letter
bool IsVatNumberNL(const QString& number); // 9 digits, "B", 2 digits
bool IsVatNumberCY(const QString& number); // 8 digits and a letter
