/*
 * Helpers for entry forms that turn amounts, field statuses, typed dates and exceptions into
 * texts, colours, hints and warnings. AmountRange works out a field's extreme amounts from its
 * rule, and AmountTexts writes both through FormatEdit or FormatLabel, the same formatters that
 * serve single amounts. The functions keep no state here; warnings go through the current Prompt.
 */
#include "EntryScreen.h"

#include "controls/TextInput.h"
#include "platform/DbError.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <algorithm>

namespace screens {

QString FormatLabel(Currency amount, LabelFormat format) {
    switch (format) {
    case LabelFormat::Whole:
        return FormatWholeAmount(amount);
    case LabelFormat::TwoDecimals:
        return FormatAmount(amount);
    case LabelFormat::Money:
        return FormatCurrencyText(amount);
    case LabelFormat::Zloty:
        return FormatZloty(amount);
    }
    return {};
}

QString FormatEdit(Currency amount, const QString& format) {
    return format.isEmpty() ? FormatCurrencyText(amount) : FormatFloatPattern(amount, format);
}

AmountBounds AmountRange(const EntryRule& rule) {
    // Whole zloty, or the places the field rounds to: the largest amount cut to them stays
    // in range (rounding it would leave it).
    const std::int64_t step = rule.Cut || rule.Round == 0 ? Currency::Scale
                              : rule.Round == 1           ? Currency::Scale / 10
                              : rule.Round == 2           ? Currency::Scale / 100
                                                          : 1;
    // A negative Limit means no limit, while zero is a real limit that leaves no positive amount.
    const std::int64_t high = rule.Limit >= Currency() ? rule.Limit.Raw() : Currency::Max().Raw();
    const std::int64_t low = rule.Negatives ? Currency::Min().Raw() : 0;
    // The remainder takes the sign of its dividend, so both ends move towards zero and stay in
    // range: in whole zloty, a limit of 999.99 gives 999.
    return {Currency::FromRaw(low - low % step), Currency::FromRaw(high - high % step)};
}

QStringList AmountTexts(const AmountBounds& range, const QString& format) {
    return {FormatEdit(range.Low, format), FormatEdit(range.High, format)};
}

QStringList AmountTexts(const AmountBounds& range, LabelFormat format) {
    return {FormatLabel(range.Low, format), FormatLabel(range.High, format)};
}

QStringList ShortTextSample(int chars) {
    // Longer texts are names and addresses, read by scrolling the edit like the form's box.
    constexpr int Short = 13; // a NIP with its dashes
    if (chars <= 0 || chars > Short)
        return {};
    return {QString(chars, QLatin1Char('8'))};
}

void ApplyStatus(QWidget* control, const FieldStatus& status) {
    // The record's colour code: 255 is red, 0 the normal black.
    const QColor color = status.Color == 255 ? QColor(Qt::red) : QColor(Qt::black);
    // Changes a copy of the control's palette, so its other colours stay as they were.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::WindowText, color);
    control->setPalette(palette);
    // The hint is copied because replace works in place; an empty tooltip clears the one set by an
    // earlier status.
    control->setToolTip(status.ShowHint ? QString(status.Hint).replace(QLatin1Char('\r'), QLatin1Char('\n'))
                                        : QString());
}

void OpenDictionary(Dictionary dictionary) {
    switch (dictionary) {
    case Dictionary::Imiona:
        OpenImiona();
        break;
    case Dictionary::Meskie:
        OpenMeskie();
        break;
    case Dictionary::Zenskie:
        OpenZenskie();
        break;
    }
}

QStringList MemoLines(const QPlainTextEdit* memo) {
    const QString text = memo->toPlainText();
    // Splitting an empty text would give one empty line, not none.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

bool HoldsImpossibleDate(const TDateEditN* date) {
    const QString typed = date->EditText();
    // Without a digit the edit counts as blank, which is not an impossible date.
    if (!std::any_of(typed.begin(), typed.end(), [](QChar c) { return c.isDigit(); }))
        return false;
    const QDate d = date->Date();
    // QDate accepts a year such as 24, so years under four digits are refused separately.
    return !d.isValid() || d.year() < 1000;
}

int CodeIndex(const QStringList& items, const QString& code) {
    // A missing code gives -1, raised to 0, so callers can't tell it from the first item.
    return std::max(static_cast<int>(items.indexOf(code)), 0);
}

void WarnAmountOutOfRange() {
    Prompt::Current().Warning(AmountOutOfRange::Message(), QStringLiteral("Ewidar"));
}

void WarnAmountRefused(const QString& message) {
    Prompt::Current().Warning(message, QStringLiteral("Błąd"));
}

void WarnFailure(const std::exception& e) {
    // The cast gives null for other exceptions, whose what() is read in the local 8-bit encoding.
    const auto* db = dynamic_cast<const DbError*>(&e);
    Prompt::Current().Warning(db ? db->Message() : QString::fromLocal8Bit(e.what()),
                              QStringLiteral("Ewidar"));
}

void WarnImpossibleDate() {
    // The date edit's own words, as when it refuses a date by itself.
    Prompt::Current().Warning(QString::fromUtf8(TDateEditN::RefusedMessage), QStringLiteral("Błąd"));
}

} // namespace screens
