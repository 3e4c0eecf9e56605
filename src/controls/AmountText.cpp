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

std::uint64_t Pow10(int n) {
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// |amount| rounded half away from zero to the places (at most four), as a count of
// 10^-places. Unsigned, so the whole range is exact, the most negative count included.
std::uint64_t Rounded(Currency amount, int places) {
    const std::int64_t raw = amount.Raw();
    const std::uint64_t magnitude =
        raw < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    const std::uint64_t unit = Pow10(4 - std::min(places, 4));
    return magnitude / unit + (magnitude % unit >= (unit + 1) / 2 && unit > 1 ? 1 : 0);
}

QString Digits(std::uint64_t scaled, const SectionLayout& l) {
    const int places = std::min(l.decPlaces, 4);
    const std::uint64_t unit = Pow10(places);
    const std::uint64_t whole = scaled / unit;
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
    const std::uint64_t scaled = Rounded(amount, std::min(l.decPlaces, 4));
    return (minus && scaled != 0 ? QStringLiteral("-") : QString()) + l.prefix + Digits(scaled, l) + l.suffix;
}

// The text with its thousands separators dropped and its decimal separator, if any, as a
// point. When the text holds both "." and ",", the last of them is the decimal separator
// and the other groups; a separator that occurs more than once only groups. nullopt when
// the last separator occurs more than once and the other one occurs too ("1,234.567.89").
std::optional<QString> WithDecimalPoint(const QString& text) {
    const qsizetype commas = text.count(QLatin1Char(','));
    const qsizetype points = text.count(QLatin1Char('.'));
    QChar decimal;
    if (commas > 0 && points > 0) {
        qsizetype last = text.size() - 1;
        while (!IsSeparator(text.at(last)))
            --last;
        decimal = text.at(last);
        if (text.count(decimal) > 1)
            return std::nullopt;
    } else if (commas == 1) {
        decimal = QLatin1Char(',');
    } else if (points == 1) {
        decimal = QLatin1Char('.');
    }
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == decimal)
            result += QLatin1Char('.');
        else if (!IsSeparator(c))
            result += c;
    }
    return result;
}

// Converts "[sign]digits[.digits]" exactly; nothing else is a number. An amount beyond
// the range raises CurrencyOverflow.
std::optional<Currency> Convert(const QString& text) {
    qsizetype i = 0;
    if (i < text.size() && IsSign(text.at(i)))
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (IsDigit(c))
            ++digits;
        else if (c == QLatin1Char('.') && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    return Currency::Parse(text.toStdString());
}

// The text without blanks (plain, non-breaking or any other): they only group.
QString WithoutBlanks(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text)
        if (!c.isSpace())
            result += c;
    return result;
}

AmountReading Read(const QString& text, const QString& displayFormat) {
    if (text.trimmed().isEmpty())
        return {};
    qsizetype start = 0;
    while (start < text.size() && !IsSign(text.at(start)) && !IsDigit(text.at(start)) &&
           !IsSeparator(text.at(start)))
        ++start;
    qsizetype end = text.size();
    while (end > start && !IsDigit(text.at(end - 1)) && !IsSeparator(text.at(end - 1)))
        --end;
    const QString s = WithoutBlanks(text.mid(start, end - start));

    if (const auto separated = WithDecimalPoint(s))
        if (const auto value = Convert(*separated))
            return {*value, false};

    const QStringList sections = displayFormat.split(QLatin1Char(';'));
    if (sections.size() > 2 && sections.at(2).compare(s, Qt::CaseInsensitive) == 0)
        return {Currency(), false};

    // Lenient: signs, digits and separators only, the separators read as above or, when
    // that is ambiguous, the last one as the decimal separator.
    QString kept;
    for (const QChar c : s)
        if (IsSign(c) || IsDigit(c) || IsSeparator(c))
            kept += c;
    std::optional<QString> separated = WithDecimalPoint(kept);
    if (!separated) {
        const qsizetype last =
            std::max(kept.lastIndexOf(QLatin1Char(',')), kept.lastIndexOf(QLatin1Char('.')));
        QString lastOnly;
        for (qsizetype i = 0; i < kept.size(); ++i)
            if (!IsSeparator(kept.at(i)) || i == last)
                lastOnly += i == last ? QLatin1Char('.') : kept.at(i);
        separated = lastOnly;
    }
    return {Convert(*separated).value_or(Currency()), true};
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
    try {
        return Read(text, displayFormat);
    } catch (const CurrencyOverflow&) {
        AmountReading tooLarge;
        tooLarge.invalid = true;
        tooLarge.tooLarge = true;
        return tooLarge;
    }
}
