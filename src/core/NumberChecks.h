#pragma once

// Checks of the Polish identification numbers entered on the forms and in the
// registers: NIP, REGON, PESEL (also against a date of birth and for the sex it
// encodes) and 26-digit bank account numbers.
//
// Every check treats an empty number as valid; emptiness is asked separately with
// the IsEmpty... functions, so that a record can report "nie podany" and
// "nieprawidłowy" on their own. A number is empty when nothing is left of it once
// blanks, "-" and "_" are removed: the text of an empty masked edit counts as empty.

#include <QDate>
#include <QString>

// The text without any blank, "-" or "_".
QString StripSeparators(const QString& text);

// True when StripSeparators leaves nothing of the text.
bool IsEmptyNip(const QString& text);
bool IsEmptyRegon(const QString& text);
bool IsEmptyPesel(const QString& text);
bool IsEmptyAccount(const QString& text);

// NIP, trimmed first: 10 or 13 characters of digits, blanks, "-" and "_", exactly 10
// digits, none of the first three 0, and a right check digit.
bool IsValidNip(const QString& text);
// The check digit of 10 NIP digits (weights 6 5 7 2 3 4 5 6 7, modulo 11, 10 counts as 0).
bool NipChecksumOk(const QString& digits);

// REGON, trimmed first: 9 or 14 characters whose first 9 are digits with a right check
// digit; the characters after the ninth are not examined.
bool IsValidRegon(const QString& text);
// The check digit of 9 REGON digits (weights 8 9 2 3 4 5 6 7, modulo 11, 10 counts as 0).
bool RegonChecksumOk(const QString& digits);

// PESEL, not trimmed: 11 digits, a month part of one of the five centuries, a day part
// of 1 to 31 and a right check digit.
bool IsValidPesel(const QString& text);
// The check digit of 11 PESEL digits (weights 1 3 7 9 1 3 7 9 1 3, 10 minus the sum modulo 10).
bool PeselChecksumOk(const QString& digits);
// True when the PESEL is non-empty, valid and encodes exactly the given date of birth.
bool PeselMatchesBirthDate(const QString& text, const QDate& birthDate);

// A Polish bank account of 26 digits (blanks, "-" and "_" between them allowed), checked
// by the IBAN rule MOD 97-10 with the country code PL. The letters "PL" in front fail.
bool IsValidAccount(const QString& text);

// The shorter PESEL check used for the sex: the empty text, or exactly 11 digits with a
// right check digit; no separators stripped, month and day not checked.
bool IsWellFormedPesel(const QString& text);
// The same rule as PeselChecksumOk.
bool PeselCheckDigitOk(const QString& digits);
// 0 for an empty or not well-formed PESEL, 1 for a woman (tenth digit even), 2 for a man.
int PeselSex(const QString& text);
