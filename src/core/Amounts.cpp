#include "Amounts.h"

#include <cstdint>

using namespace currency_literals;

namespace {

// Units of 1/10,000 zł per rounding step of each mode.
std::int64_t RoundingStep(int mode) {
    switch (mode) {
    case 0:
        return Currency::Scale;
    case 1:
        return Currency::Scale / 10;
    case 2:
        return Currency::Scale / 100;
    default:
        return 0;
    }
}

// The digits of a non-negative whole number with the thousands grouped by a
// non-breaking space.
QString GroupedDigits(std::uint64_t value) {
    const QString digits = QString::number(value);
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QChar(0x00A0);
        out += digits[i];
    }
    return out;
}

// A count of the given fraction units (100 for grosze, 1 for zloty) written with
// `places` decimals after a comma, grouped, with a minus sign when below zero.
QString FormatUnits(std::int64_t count, int places) {
    const bool negative = count < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t(0) - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    std::uint64_t divisor = 1;
    for (int i = 0; i < places; ++i)
        divisor *= 10;
    QString text = negative ? QStringLiteral("-") : QString();
    text += GroupedDigits(magnitude / divisor);
    if (places > 0)
        text +=
            QLatin1Char(',') + QStringLiteral("%1").arg(magnitude % divisor, places, 10, QLatin1Char('0'));
    return text;
}

} // namespace

Currency RoundAmount(int mode, Currency value) {
    const std::int64_t step = RoundingStep(mode);
    if (step == 0)
        return value;
    // Rounding the largest amounts up may leave the range: Checked raises then.
    return Currency::Checked(DivRoundHalfAway(value.Raw(), step) * step);
}

Currency TaxAtRate(Currency base, Currency ratePercent, int mode) {
    std::int64_t step = RoundingStep(mode);
    if (step == 0)
        step = 1;
    // base and rate are both in units, so the product is in units x Scale; the rate is
    // in percent, hence the further 100.
    const CurrencyWide product = CurrencyWide(base.Raw()) * ratePercent.Raw();
    const CurrencyWide steps = DivRoundHalfAway(product, CurrencyWide(Currency::Scale) * 100 * step);
    return Currency::Checked(steps * step);
}

Currency MaxAmount(Currency x, Currency y) {
    return x >= y ? x : y;
}

Currency PositiveDifference(Currency a, Currency b) {
    return MaxAmount(a - b, Currency());
}

QString FormatAmount(Currency amount) {
    return FormatUnits(static_cast<std::int64_t>(DivRoundHalfAway(amount.Raw(), Currency::Scale / 100)), 2);
}

QString FormatWholeAmount(Currency amount) {
    return FormatUnits(static_cast<std::int64_t>(DivRoundHalfAway(amount.Raw(), Currency::Scale)), 0);
}

QString FormatRate(Currency rate) {
    QString text = FormatAmount(rate);
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text;
}

QString FormatZloty(Currency amount) {
    return FormatWholeAmount(amount) + QStringLiteral(" zł");
}

QString FormatMoney(Currency amount) {
    return FormatAmount(amount) + QStringLiteral(" zł");
}

QString BoolToTN(bool value) {
    return value ? QStringLiteral("T") : QStringLiteral("N");
}

QString SqlDateLiteral(const QDate& date) {
    const QDate d = date.isValid() ? date : QDate(1899, 12, 30);
    return QStringLiteral("'%1-%2-%3'")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(MonthAbbreviations[static_cast<std::size_t>(d.month() - 1)])
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString RemoveDashes(const QString& text) {
    QString result = text;
    result.remove(QLatin1Char('-'));
    return result;
}

bool IsBlankMasked(const QString& text) {
    for (const QChar c : text) {
        if (!c.isSpace() && c != QLatin1Char('-') && c != QLatin1Char('_'))
            return false;
    }
    return true;
}

bool PitTaxScaleKnown(int year) {
    return year >= 2003 && year <= 2006;
}

Currency PitTaxScale(int year, Currency income) {
    if (!PitTaxScaleKnown(year))
        return Currency();
    constexpr Currency firstLimit = 37024.00_zl;
    constexpr Currency secondLimit = 74048.00_zl;
    Currency tax;
    if (income <= firstLimit) {
        tax = income.Percent(1900) - 530.08_zl;
        if (tax < Currency())
            tax = Currency();
    } else if (income <= secondLimit) {
        tax = 6504.48_zl + (income - firstLimit).Percent(3000);
    } else {
        tax = 17611.68_zl + (income - secondLimit).Percent(4000);
    }
    return RoundAmount(2, tax);
}
