/*
 * Converts a stored value to the type a caller asks for, and compares two values. Each conversion
 * tests the stored kinds in turn; null falls through to zero, the empty text or no date, while
 * text that can't be read throws an internal DbError. Dates and numbers meet through a day count
 * from 30 December 1899, used in both directions.
 */
#include "FieldValue.h"

#include "DbError.h"

#include <cmath>

namespace {
[[noreturn]] void BadConversion(const QString& text, const char* kind) {
    throw DbError::Internal(QStringLiteral("'%1' is not a valid %2 value").arg(text, QLatin1String(kind)));
}
} // namespace

std::int64_t FieldValue::AsInt64() const {
    if (IsInteger())
        return std::get<std::int64_t>(v_);
    // The fraction is cut towards zero, not rounded: 12.75 gives 12 and -12.75 gives -12. The
    // floating case below does the same.
    if (IsCurrency())
        return std::get<Currency>(v_).Raw() / Currency::Scale;
    if (IsFloat())
        return static_cast<std::int64_t>(std::get<double>(v_));
    if (IsString()) {
        const QString t = std::get<QString>(v_).trimmed();
        bool ok = false;
        const qlonglong n = t.toLongLong(&ok);
        if (!ok)
            BadConversion(t, "integer");
        return n;
    }
    // 1 January 1900 gives 2.
    if (IsDate())
        return QDate(1899, 12, 30).daysTo(std::get<QDate>(v_));
    return 0;
}

Currency FieldValue::AsCurrency() const {
    if (IsCurrency())
        return std::get<Currency>(v_);
    if (IsInteger())
        return Currency::FromZloty(std::get<std::int64_t>(v_));
    // Rounded to the nearest raw unit; a plain cast would lose a unit whenever the product lands
    // just under a whole number.
    if (IsFloat())
        return Currency::FromRaw(std::llround(std::get<double>(v_) * Currency::Scale));
    if (IsString()) {
        const QString t = std::get<QString>(v_);
        const auto parsed = Currency::Parse(t.toStdString());
        if (!parsed)
            BadConversion(t, "amount");
        return *parsed;
    }
    return Currency();
}

double FieldValue::AsFloat() const {
    if (IsFloat())
        return std::get<double>(v_);
    if (IsCurrency())
        return static_cast<double>(std::get<Currency>(v_).Raw()) / Currency::Scale;
    return static_cast<double>(AsInt64());
}

QString FieldValue::AsString() const {
    if (IsString())
        return std::get<QString>(v_);
    if (IsInteger())
        return QString::number(std::get<std::int64_t>(v_));
    if (IsCurrency()) {
        // Plain decimal text without trailing zeros past the grosze: "12.5" -> "12.50".
        QString t = QString::fromStdString(std::get<Currency>(v_).ToString());
        // Stops once two decimals are left: "12.5000" becomes "12.50", and "12.3450" becomes
        // "12.345".
        while (t.endsWith(u'0') && t.indexOf(u'.') < t.size() - 3)
            t.chop(1);
        return t;
    }
    if (IsFloat())
        return QString::number(std::get<double>(v_), 'g', 15);
    if (IsDate())
        return std::get<QDate>(v_).toString(QStringLiteral("dd-MM-yyyy"));
    return QString();
}

QDate FieldValue::AsDate() const {
    if (IsDate())
        return std::get<QDate>(v_);
    if (IsNull())
        return QDate();
    if (IsString()) {
        const QString t = std::get<QString>(v_).trimmed();
        for (const char* format : {"dd-MM-yyyy", "yyyy-MM-dd", "dd.MM.yyyy"}) {
            const QDate d = QDate::fromString(t, QLatin1String(format));
            if (d.isValid())
                return d;
        }
        if (t.isEmpty())
            return QDate();
        BadConversion(t, "date");
    }
    // Zero means no date, so 30 December 1899 itself is lost on the way through a number. AsInt64
    // drops a fraction: 2.75 gives 1 January 1900.
    const std::int64_t days = AsInt64();
    return days == 0 ? QDate() : QDate(1899, 12, 30).addDays(days);
}

// The order of the tests matters. Text equals only text, so "5" differs from 5, and with text
// ruled out the conversions below can't throw. Of two numbers the wider kind decides: a float on
// either side compares both as floats.
bool operator==(const FieldValue& a, const FieldValue& b) {
    if (a.IsNull() || b.IsNull())
        return a.IsNull() && b.IsNull();
    if (a.IsString() || b.IsString())
        return a.IsString() && b.IsString() && a.AsString() == b.AsString();
    if (a.IsDate() || b.IsDate())
        return a.AsDate() == b.AsDate();
    if (a.IsFloat() || b.IsFloat())
        return a.AsFloat() == b.AsFloat();
    if (a.IsCurrency() || b.IsCurrency())
        return a.AsCurrency() == b.AsCurrency();
    return a.AsInt64() == b.AsInt64();
}
