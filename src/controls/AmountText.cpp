#include "AmountText.h"

#include "core/Amounts.h"

#include <optional>

namespace {
const QChar Nbsp(0x00A0);
const QChar DecimalComma = QLatin1Char(',');

bool IsSeparator(QChar c) {
    return c == QLatin1Char(',') || c == QLatin1Char('.');
}
bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
bool IsSign(QChar c) {
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

// The pattern's sections, split at ";" outside quotes.
QStringList Sections(const QString& pattern) {
    QStringList sections{QString()};
    QChar quote;
    for (const QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections.append(QString());
            continue;
        }
        sections.last() += c;
    }
    return sections;
}

struct SectionLayout {
    QString prefix, suffix; // literal text around the digits
    bool hasDigits = false;
    bool grouping = false;
    int intZeros = 0;  // "0" placeholders before the decimal point
    int decZeros = 0;  // "0" placeholders after it
    int decPlaces = 0; // every placeholder after it
};

SectionLayout Layout(const QString& section) {
    SectionLayout l;
    bool afterPoint = false;
    QString pending; // literal text since the last placeholder
    QChar quote;
    for (const QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                pending += c;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (!l.hasDigits)
                l.prefix = pending;
            pending.clear(); // literals between placeholders are not shown
            l.hasDigits = true;
            if (afterPoint) {
                ++l.decPlaces;
                if (c == QLatin1Char('0'))
                    l.decZeros = l.decPlaces;
            } else if (c == QLatin1Char('0')) {
                ++l.intZeros;
            }
        } else if (c == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
        } else if (c == QLatin1Char(',')) {
            l.grouping = true;
        } else {
            pending += c;
        }
    }
    if (l.hasDigits)
        l.suffix = pending;
    else
        l.prefix = pending;
    return l;
}

std::int64_t Pow10(int n) {
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// |amount| rounded to the places, as a count of 10^-places.
std::int64_t Rounded(Currency amount, int places) {
    const std::int64_t raw = amount.Raw() < 0 ? -amount.Raw() : amount.Raw();
    if (places >= 4)
        return raw * Pow10(places - 4);
    const std::int64_t unit = Pow10(4 - places);
    return (raw + unit / 2) / unit;
}

QString Digits(std::int64_t scaled, const SectionLayout& l) {
    const int places = std::min(l.decPlaces, 4);
    const std::int64_t unit = Pow10(places);
    const std::int64_t whole = scaled / unit;
    QString intText = whole == 0 ? QString() : QString::number(whole);
    while (intText.size() < l.intZeros)
        intText.prepend(QLatin1Char('0'));
    if (l.grouping)
        for (qsizetype i = intText.size() - 3; i > 0; i -= 3)
            intText.insert(i, Nbsp);
    QString frac =
        places > 0 ? QString::number(scaled % unit).rightJustified(places, QLatin1Char('0')) : QString();
    while (frac.size() > l.decZeros && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    return frac.isEmpty() ? intText : intText + DecimalComma + frac;
}

QString FormatSection(Currency amount, const QString& section, bool minus) {
    const SectionLayout l = Layout(section);
    if (!l.hasDigits)
        return l.prefix;
    const std::int64_t scaled = Rounded(amount, std::min(l.decPlaces, 4));
    return (minus && scaled != 0 ? QStringLiteral("-") : QString()) + l.prefix + Digits(scaled, l) + l.suffix;
}

// Converts "[sign]digits[separator digits]" exactly; nothing else is a number.
std::optional<Currency> Convert(const QString& text) {
    qsizetype i = 0;
    if (i < text.size() && IsSign(text.at(i)))
        ++i;
    int intDigits = 0;
    int digits = 0;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (IsDigit(c)) {
            ++digits;
            if (!separator)
                ++intDigits;
        } else if (IsSeparator(c) && !separator) {
            separator = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || intDigits > 14)
        return std::nullopt;
    return Currency::Parse(text.toStdString());
}
} // namespace

QString FormatFloatPattern(Currency amount, const QString& pattern) {
    const QStringList sections = Sections(pattern);
    const QString& positive = sections.at(0);
    const bool negative = amount.Raw() < 0;
    if (sections.size() > 2 && !sections.at(2).isEmpty() &&
        Rounded(amount, std::min(Layout(positive).decPlaces, 4)) == 0)
        return FormatSection(Currency(), sections.at(2), false);
    if (negative && sections.size() > 1 && !sections.at(1).isEmpty())
        return FormatSection(amount, sections.at(1), false);
    return FormatSection(amount, positive, negative);
}

QString FormatCurrencyText(Currency amount) {
    return FormatAmount(amount) + QStringLiteral(" zł");
}

AmountReading ParseAmountText(const QString& text, const QString& displayFormat) {
    if (text.trimmed().isEmpty())
        return {};
    QString s = text;
    qsizetype start = 0;
    while (start < s.size() && !IsSign(s.at(start)) && !IsDigit(s.at(start)) && !IsSeparator(s.at(start)))
        ++start;
    qsizetype end = s.size();
    while (end > start && !IsDigit(s.at(end - 1)) && !IsSeparator(s.at(end - 1)))
        --end;
    s = s.mid(start, end - start);
    s.remove(Nbsp);

    if (const auto value = Convert(s))
        return {*value, false};

    const QStringList sections = displayFormat.split(QLatin1Char(';'));
    if (sections.size() > 2 && sections.at(2).compare(s, Qt::CaseInsensitive) == 0)
        return {Currency(), false};

    // Lenient: signs, digits and the last separator only.
    qsizetype lastSeparator = -1;
    for (qsizetype i = 0; i < s.size(); ++i)
        if (IsSeparator(s.at(i)))
            lastSeparator = i;
    QString kept;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (IsSign(c) || IsDigit(c) || i == lastSeparator)
            kept += c;
    }
    return {Convert(kept).value_or(Currency()), true};
}
