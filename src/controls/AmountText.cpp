#include "AmountText.h"

#include "core/Amounts.h"

#include <algorithm>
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

// Whether the run of digits and grouping separators is a whole number: one run of
// digits, or thousands groups: a first group of one to three digits that does not begin
// with 0, then groups of exactly three digits, each after one grouping separator.
bool WholeDigits(const QString& text, QChar grouping, QString& digits) {
    QStringList groups{QString()};
    for (const QChar c : text) {
        if (IsDigit(c))
            groups.last() += c;
        else if (c == grouping || c.isSpace())
            groups.append(QString());
        else
            return false;
    }
    if (groups.size() > 1) {
        const QString& first = groups.first();
        if (first.isEmpty() || first.size() > 3 || first.at(0) == QLatin1Char('0'))
            return false;
        for (qsizetype i = 1; i < groups.size(); ++i)
            if (groups.at(i).size() != 3)
                return false;
    }
    digits = groups.join(QString());
    return true;
}

// The text as "[sign]digits[.digits]", its thousands separators dropped and its decimal
// separator, if any, a point; nullopt when the separators fit no reading. Blanks of every
// kind only group. Of "." and ",", the last is the decimal separator when both occur,
// and it occurs once. A "," alone is the decimal separator, a "." alone too unless
// exactly three digits follow it and what stands before it is a first thousands group
// ("1.234" is 1 234, "0.125" and "1.5" are fractions). A separator that occurs more
// than once only groups. Groups after the first have exactly three digits.
std::optional<QString> Structured(const QString& text) {
    QString sign;
    QString rest = text;
    if (!rest.isEmpty() && IsSign(rest.at(0))) {
        sign = rest.left(1);
        rest = rest.mid(1);
    }
    rest = rest.trimmed();
    const qsizetype commas = rest.count(QLatin1Char(','));
    const qsizetype points = rest.count(QLatin1Char('.'));
    QChar decimal;
    QChar grouping;
    if (commas > 0 && points > 0) {
        qsizetype last = rest.size() - 1;
        while (!IsSeparator(rest.at(last)))
            --last;
        decimal = rest.at(last);
        if (rest.count(decimal) > 1)
            return std::nullopt;
        grouping = decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    } else if (commas == 1) {
        decimal = QLatin1Char(',');
    } else if (commas > 1) {
        grouping = QLatin1Char(',');
    } else if (points == 1) {
        const qsizetype at = rest.indexOf(QLatin1Char('.'));
        const QString after = rest.mid(at + 1);
        QString digits;
        const bool thousands = after.size() == 3 && std::all_of(after.begin(), after.end(), IsDigit) &&
                               WholeDigits(rest.left(at) + QLatin1Char(' ') + after, QChar(), digits);
        if (thousands)
            grouping = QLatin1Char('.');
        else
            decimal = QLatin1Char('.');
    } else if (points > 1) {
        grouping = QLatin1Char('.');
    }
    const qsizetype at = decimal.isNull() ? rest.size() : rest.indexOf(decimal);
    const QString fraction = decimal.isNull() ? QString() : rest.mid(at + 1);
    if (!std::all_of(fraction.begin(), fraction.end(), IsDigit))
        return std::nullopt;
    QString whole;
    if (!WholeDigits(rest.left(at), grouping, whole) || (whole.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    return sign + whole + (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction);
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

AmountReading Refused() {
    AmountReading refused;
    refused.invalid = true;
    refused.refused = true;
    return refused;
}

// A sign after the number ("100-") or brackets ("(100)") write a negative amount in other
// conventions; neither is ever read as another number.
bool SignOutOfPlace(const QString& text, qsizetype numberEnd) {
    const bool digits = std::any_of(text.begin(), text.end(), IsDigit);
    const QString after = text.mid(numberEnd);
    return digits && (text.contains(QLatin1Char('(')) || text.contains(QLatin1Char(')')) ||
                      std::any_of(after.begin(), after.end(), IsSign));
}

// Whether a word standing before or after the number is a unit the field's amounts are
// written with: the text its display format shows around the digits ("%" of ",0.00 %"), or
// "zł" where the format shows none (the currency format shows it). Blanks only part words.
bool UnitOfTheField(const QString& word, const QString& displayFormat) {
    const QString w = WithoutBlanks(word);
    if (w.isEmpty())
        return true;
    bool ownUnit = false;
    for (const QString& section : Sections(displayFormat)) {
        const SectionLayout l = Layout(section);
        for (const QString& literal : {l.prefix, l.suffix}) {
            const QString unit = WithoutBlanks(literal);
            ownUnit = ownUnit || !unit.isEmpty();
            if (!unit.isEmpty() && w.compare(unit, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return !ownUnit && w.compare(QStringLiteral("zł"), Qt::CaseInsensitive) == 0;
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
    if (SignOutOfPlace(text, end))
        return Refused();
    const QString s = text.mid(start, end - start);
    const bool units =
        UnitOfTheField(text.left(start), displayFormat) && UnitOfTheField(text.mid(end), displayFormat);

    if (units)
        if (const auto structured = Structured(s))
            if (const auto value = Convert(*structured))
                return {*value};

    // The format's zero section, as typed or as the field shows it.
    const QStringList sections = displayFormat.split(QLatin1Char(';'));
    if (sections.size() > 2 && (sections.at(2).compare(WithoutBlanks(s), Qt::CaseInsensitive) == 0 ||
                                WithoutBlanks(FormatFloatPattern(Currency(), displayFormat))
                                        .compare(WithoutBlanks(text), Qt::CaseInsensitive) == 0))
        return {};

    // Signs, separators and blanks without a digit: no amount, read as 0. Anything else
    // that is not an amount as written is refused: digits around a dropped character are
    // never joined into another number ("1e10" is no 110).
    const bool noAmount = std::all_of(text.begin(), text.end(),
                                      [](QChar c) { return IsSign(c) || IsSeparator(c) || c.isSpace(); });
    return noAmount ? AmountReading{Currency(), true} : Refused();
}

// The amount as a field of that many places (at most four) takes it: a field with decimals
// rounds half away from zero, as the display rounds it; a whole-zloty field hands the amount
// on as typed, for its record takes it to whole zloty by the form's own rule (some round,
// some drop the grosze) and the field then shows what the record kept. A result beyond the
// range raises CurrencyOverflow.
Currency TakenTo(Currency amount, int places) {
    if (places <= 0)
        return amount;
    const auto unit = static_cast<std::int64_t>(Pow10(4 - std::clamp(places, 0, 4)));
    return Currency::Checked(DivRoundHalfAway(amount.Raw(), unit) * unit);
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

int AmountPlaces(const QString& displayFormat) {
    return displayFormat.isEmpty() ? 2 : std::min(Layout(Sections(displayFormat).at(0)).decPlaces, 4);
}

AmountReading ParseAmountText(const QString& text, const QString& displayFormat) {
    try {
        AmountReading reading = Read(text, displayFormat);
        reading.value = TakenTo(reading.value, AmountPlaces(displayFormat));
        return reading;
    } catch (const CurrencyOverflow&) {
        AmountReading tooLarge;
        tooLarge.invalid = true;
        tooLarge.tooLarge = true;
        return tooLarge;
    }
}
