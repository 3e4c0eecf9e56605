#pragma once

// An exact amount of money: a 64-bit count of 1/10,000 zł. Every computation on
// amounts stays in integers; nothing passes through binary floating point.
//
// The range is symmetric: from -Currency::Max() to Currency::Max() (922 337 203 685 477,5807
// zł). Arithmetic, MulDiv, Percent and Parse never wrap: a result outside the range raises
// CurrencyOverflow, whose message the user can be shown as it stands.

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// An amount that would leave the range Currency can hold (a sum, a product, a quotient
// or a parsed text). what() is the Polish message for the user, in UTF-8.
class CurrencyOverflow : public std::overflow_error {
public:
    static constexpr const char* Message = "Kwota jest zbyt duża.";
    CurrencyOverflow() : std::overflow_error(Message) {}
};

__extension__ typedef __int128 CurrencyWide;

class Currency {
public:
    static constexpr std::int64_t Scale = 10000; // units per złoty

    constexpr Currency() = default;

    static constexpr std::int64_t MaxRaw = std::numeric_limits<std::int64_t>::max();

    // The largest amount; the smallest is its negation.
    static constexpr Currency Max() { return Currency(MaxRaw); }
    static constexpr Currency Min() { return Currency(-MaxRaw); }

    // A raw count as it stands (also one below -MaxRaw, as a database may hand it over).
    static constexpr Currency FromRaw(std::int64_t units) { return Currency(units); }
    static constexpr Currency FromZloty(std::int64_t zloty) { return Checked(CurrencyWide(zloty) * Scale); }
    static constexpr Currency FromGrosze(std::int64_t grosze) { return Checked(CurrencyWide(grosze) * 100); }
    // The count in range, else CurrencyOverflow.
    static constexpr Currency Checked(CurrencyWide units) {
        if (units > MaxRaw || units < -MaxRaw)
            throw CurrencyOverflow();
        return Currency(static_cast<std::int64_t>(units));
    }

    // Parses "1234.56", "-0,5", "1 234,5": an optional sign, digits with optional
    // blanks as thousands groups, an optional decimal point or comma. Digits past
    // the fourth decimal place are rounded half away from zero. A text that is no
    // amount gives nullopt; an amount beyond the range raises CurrencyOverflow.
    static constexpr std::optional<Currency> Parse(std::string_view text);

    constexpr std::int64_t Raw() const { return units_; }
    constexpr bool IsZero() const { return units_ == 0; }

    // The amount times num / den, rounded half away from zero to 1/10,000 zł. A zero
    // den raises CurrencyOverflow (no amount can hold the quotient).
    constexpr Currency MulDiv(std::int64_t num, std::int64_t den) const;
    // The amount times a percentage given in hundredths of a percent (1900 = 19 %).
    constexpr Currency Percent(std::int64_t hundredthsOfPercent) const {
        return MulDiv(hundredthsOfPercent, 10000);
    }

    // Plain decimal text with four places and a point: "-1234.5600".
    std::string ToString() const;

    constexpr Currency operator-() const { return Checked(-CurrencyWide(units_)); }
    constexpr Currency& operator+=(Currency o) { return *this = *this + o; }
    constexpr Currency& operator-=(Currency o) { return *this = *this - o; }
    friend constexpr Currency operator+(Currency a, Currency b) {
        return Checked(CurrencyWide(a.units_) + b.units_);
    }
    friend constexpr Currency operator-(Currency a, Currency b) {
        return Checked(CurrencyWide(a.units_) - b.units_);
    }
    friend constexpr Currency operator*(Currency a, std::int64_t n) {
        return Checked(CurrencyWide(a.units_) * n);
    }
    friend constexpr Currency operator*(std::int64_t n, Currency a) { return a * n; }
    friend constexpr auto operator<=>(Currency, Currency) = default;
    friend constexpr bool operator==(Currency, Currency) = default;

private:
    constexpr explicit Currency(std::int64_t units) : units_(units) {}
    std::int64_t units_ = 0;
};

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
    if (den == 0)
        throw CurrencyOverflow();
    return Checked(DivRoundHalfAway(CurrencyWide(units_) * num, den));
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
    // A whole part beyond the range is held one past it, so that no run of digits can
    // overflow the wide count; it is refused once the text is known to be an amount.
    constexpr CurrencyWide Beyond = CurrencyWide(MaxRaw) + 1;
    CurrencyWide whole = 0;
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            whole = whole * 10 + (c - '0');
            if (whole > Beyond)
                whole = Beyond;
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
    const CurrencyWide units = whole * Scale + frac + (roundUp ? 1 : 0);
    return Checked(negative ? -units : units);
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
