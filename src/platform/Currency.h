#pragma once

// An exact amount of money: a 64-bit count of 1/10,000 zł. Every computation on
// amounts stays in integers; nothing passes through binary floating point.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Currency {
public:
    static constexpr std::int64_t Scale = 10000; // units per złoty

    constexpr Currency() = default;

    static constexpr Currency FromRaw(std::int64_t units) { return Currency(units); }
    static constexpr Currency FromZloty(std::int64_t zloty) { return Currency(zloty * Scale); }
    static constexpr Currency FromGrosze(std::int64_t grosze) { return Currency(grosze * 100); }

    // Parses "1234.56", "-0,5", "1 234,5": an optional sign, digits with optional
    // blanks as thousands groups, an optional decimal point or comma. Digits past
    // the fourth decimal place are rounded half away from zero.
    static constexpr std::optional<Currency> Parse(std::string_view text);

    constexpr std::int64_t Raw() const { return units_; }
    constexpr bool IsZero() const { return units_ == 0; }

    // The amount times num / den, rounded half away from zero to 1/10,000 zł.
    constexpr Currency MulDiv(std::int64_t num, std::int64_t den) const;
    // The amount times a percentage given in hundredths of a percent (1900 = 19 %).
    constexpr Currency Percent(std::int64_t hundredthsOfPercent) const {
        return MulDiv(hundredthsOfPercent, 10000);
    }

    // Plain decimal text with four places and a point: "-1234.5600".
    std::string ToString() const;

    constexpr Currency operator-() const { return Currency(-units_); }
    constexpr Currency& operator+=(Currency o) {
        units_ += o.units_;
        return *this;
    }
    constexpr Currency& operator-=(Currency o) {
        units_ -= o.units_;
        return *this;
    }
    friend constexpr Currency operator+(Currency a, Currency b) { return Currency(a.units_ + b.units_); }
    friend constexpr Currency operator-(Currency a, Currency b) { return Currency(a.units_ - b.units_); }
    friend constexpr Currency operator*(Currency a, std::int64_t n) { return Currency(a.units_ * n); }
    friend constexpr Currency operator*(std::int64_t n, Currency a) { return Currency(a.units_ * n); }
    friend constexpr auto operator<=>(Currency, Currency) = default;
    friend constexpr bool operator==(Currency, Currency) = default;

private:
    constexpr explicit Currency(std::int64_t units) : units_(units) {}
    std::int64_t units_ = 0;
};

__extension__ typedef __int128 CurrencyWide;

// Divides rounding half away from zero.
constexpr CurrencyWide DivRoundHalfAway(CurrencyWide num, CurrencyWide den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const CurrencyWide q = num / den;
    const CurrencyWide r = num % den;
    if (2 * (r < 0 ? -r : r) >= den)
        return num < 0 ? q - 1 : q + 1;
    return q;
}

constexpr Currency Currency::MulDiv(std::int64_t num, std::int64_t den) const {
    return Currency(static_cast<std::int64_t>(DivRoundHalfAway(CurrencyWide(units_) * num, den)));
}

constexpr std::optional<Currency> Currency::Parse(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t whole = 0;
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            whole = whole * 10 + (c - '0');
            anyDigit = true;
        } else if (c == ' ' || c == '\'') {
            continue;
        } else {
            break;
        }
    }
    std::int64_t frac = 0;
    int places = 0;
    bool roundUp = false;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            anyDigit = true;
            if (places < 4) {
                frac = frac * 10 + (text[i] - '0');
                ++places;
            } else if (places == 4) {
                roundUp = text[i] >= '5';
                ++places;
            }
        }
    }
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (!anyDigit || i != text.size())
        return std::nullopt;
    for (int p = places < 4 ? places : 4; p < 4; ++p)
        frac *= 10;
    std::int64_t units = whole * Scale + frac + (roundUp ? 1 : 0);
    return Currency(negative ? -units : units);
}

namespace currency_literals {
// 123.45_zl: an exact amount written as a decimal literal.
consteval Currency operator""_zl(const char* text) {
    std::size_t n = 0;
    while (text[n] != '\0')
        ++n;
    auto value = Currency::Parse(std::string_view(text, n));
    if (!value)
        throw "not an amount";
    return *value;
}
} // namespace currency_literals
