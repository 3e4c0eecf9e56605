#pragma once

// Small pure functions on amounts, dates and flags shared by the records, the entry
// screens, the overprint routines and the report pages: rounding, the larger of two
// amounts, print formats, the stored "T"/"N" flag, a date as an SQL literal, text
// clean-ups and the income-tax scale of the years 2003 to 2006.
//
// Amounts are exact (Currency, 1/10,000 zł) and every format follows fixed Polish
// rules (decimal comma, thousands grouped with a non-breaking space), never the
// host's locale.

#include "platform/Currency.h"

#include <QDate>
#include <QString>
#include <array>

// Rounds an amount: mode 0 to whole zloty, mode 1 to tenths (10 grosze), mode 2 to
// grosze. A value exactly half-way goes away from zero (2.5 -> 3, -2.5 -> -3), the
// same for negative amounts as for positive ones. Any other mode gives the value back.
// A result beyond Currency's range raises CurrencyOverflow.
Currency RoundAmount(int mode, Currency value);

// The tax of a base at a rate held in percent, base x rate / 100, rounded once on the
// exact product in the given mode of RoundAmount (any other mode keeps 1/10,000 zł).
// The records that compute tax rows (lump-sum tax, civil-law transactions, flat-rate
// tax of non-residents, corporate advances) all go through it. A result beyond Currency's
// range raises CurrencyOverflow.
Currency TaxAtRate(Currency base, Currency ratePercent, int mode);

// x when x >= y, else y.
Currency MaxAmount(Currency x, Currency y);

// a - b when that is positive, else 0.
Currency PositiveDifference(Currency a, Currency b);

// The amount with two decimals (rounded half away from zero), a decimal comma and the
// thousands grouped with a non-breaking space: "-1 234 567,89". Every raw count is
// formatted, also one below Currency::Min().
QString FormatAmount(Currency amount);

// The amount rounded half away from zero to whole zloty, thousands grouped: "1 235".
QString FormatWholeAmount(Currency amount);

// A rate in percent as entered: rounded half away from zero to two decimals, trailing
// zeros of the fraction dropped, a whole rate without decimals: "0,5", "0,25", "19".
QString FormatRate(Currency rate);

// FormatWholeAmount followed by " zł".
QString FormatZloty(Currency amount);

// The money format of the records' warnings: FormatAmount followed by " zł"
// ("1 234,50 zł", "-600,00 zł").
QString FormatMoney(Currency amount);

// "T" for true, "N" for false: the form of check marks and flags in the database.
QString BoolToTN(bool value);

// The month abbreviations of SQL date literals, January first.
inline const std::array<QString, 12> MonthAbbreviations = {
    QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR"), QStringLiteral("APR"),
    QStringLiteral("MAY"), QStringLiteral("JUN"), QStringLiteral("JUL"), QStringLiteral("AUG"),
    QStringLiteral("SEP"), QStringLiteral("OCT"), QStringLiteral("NOV"), QStringLiteral("DEC")};

// The date as a quoted SQL literal: '05-MAR-2006'. A null date is written as the stored
// date 0, 30 December 1899.
QString SqlDateLiteral(const QDate& date);

// The text with every "-" removed.
QString RemoveDashes(const QString& text);

// True when nothing is left of the text once blanks, "-" and "_" are removed: the
// text of an empty masked edit ("-   -  -", "   -  -   ", ...) or an empty text.
bool IsBlankMasked(const QString& text);

// Income tax of a yearly income by the scale of the years 2003 to 2006, to the grosz.
// Any other year gives 0.
Currency PitTaxScale(int year, Currency income);

// Whether PitTaxScale knows the scale of the year (2003 to 2006).
bool PitTaxScaleKnown(int year);
