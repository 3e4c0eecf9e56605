/*
 * GoogleTest finds these PrintTo overloads by argument-dependent lookup when an assertion fails,
 * and they write the value as text.
 */
#pragma once

// Readable failure messages for the Qt and money types the tests compare.

#include "core/Messages.h"
#include "platform/Currency.h"

#include <QDate>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// QDate::toString gives an empty string for an invalid date, so a null date prints as (no date).
inline void PrintTo(const QDate& date, std::ostream* os) {
    *os << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("(no date)"));
}

inline void PrintTo(Currency amount, std::ostream* os) {
    *os << amount.ToString();
}

inline void PrintTo(const FindingLine& line, std::ostream* os) {
    *os << line.NrPola << ": \"" << line.Text.toStdString() << '"';
}
