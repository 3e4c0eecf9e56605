#pragma once

// One value of a field or parameter: null, a whole number, an exact amount, a floating
// value, a text or a date. Conversions follow what the program reads back from a field.

#include "Currency.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <variant>

class FieldValue {
public:
    FieldValue() = default;
    FieldValue(std::int64_t v) : v_(v) {}
    FieldValue(int v) : v_(std::int64_t(v)) {}
    FieldValue(Currency v) : v_(v) {}
    FieldValue(double v) : v_(v) {}
    FieldValue(QString v) : v_(std::move(v)) {}
    FieldValue(const char* v) : v_(QString::fromUtf8(v)) {}
    // A null date is stored as a null value: "no date" never reaches the database as a date.
    FieldValue(QDate v) {
        if (v.isValid())
            v_ = v;
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(v_); }
    bool IsCurrency() const { return std::holds_alternative<Currency>(v_); }
    bool IsFloat() const { return std::holds_alternative<double>(v_); }
    bool IsString() const { return std::holds_alternative<QString>(v_); }
    bool IsDate() const { return std::holds_alternative<QDate>(v_); }

    // Null reads as 0, the empty text or no date.
    std::int64_t AsInt64() const;
    int AsInteger() const { return static_cast<int>(AsInt64()); }
    Currency AsCurrency() const;
    double AsFloat() const;
    QString AsString() const;
    QDate AsDate() const;

    // Equality of stored values: numbers by value, texts exactly, dates by day.
    friend bool operator==(const FieldValue& a, const FieldValue& b);

private:
    std::variant<std::monostate, std::int64_t, Currency, double, QString, QDate> v_;
};
