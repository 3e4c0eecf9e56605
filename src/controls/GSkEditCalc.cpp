/*
 * Keeps an amount in two forms, the stored value_ and the text in the field. Reading the amount
 * parses the text into value_, while setters and refreshes rewrite the text from value_. Leaving
 * the field does both in turn: the text is parsed, then shown again formatted, cropped or coloured
 * by the limits. Text written by the code goes through SetShownText, so that the change handler
 * does not parse it back.
 */
#include "GSkEditCalc.h"

#include "AmountText.h"
#include "platform/Prompt.h"

#include <QApplication>
#include <QFocusEvent>

namespace {
// Focus moving to another application or into a popup is no entering or leaving.
bool MovesWithinTheWindow(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}
} // namespace

TGSkEditCalc::TGSkEditCalc(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight);
    resize(121, 21);
    color_ = palette().color(QPalette::Base);
    connect(this, &QLineEdit::textChanged, this, &TGSkEditCalc::TextChanged);
}

bool TGSkEditCalc::event(QEvent* e) {
    const bool handled = QLineEdit::event(e);
    // A control placed on a form shows an empty field rather than a formatted zero.
    if (e->type() == QEvent::ParentChange && parentWidget() != nullptr && value_.IsZero()) {
        SetShownText(QString());
        RefreshDisplay();
    }
    return handled;
}

// Crops only what it returns, with or without coCropBeyondLimit: for a checked high limit of 100
// and 150 in the text it gives 100 while value_ stays 150.
Currency TGSkEditCalc::Value() {
    ParseText(false);
    if ((checkOptions_ & coCheckHighLimit) && value_ > highLimit_)
        return highLimit_;
    if ((checkOptions_ & coCheckLowLimit) && value_ < lowLimit_)
        return lowLimit_;
    return value_;
}

Currency TGSkEditCalc::ValueReal() {
    ParseText(false);
    return value_;
}

void TGSkEditCalc::SetValue(Currency value) {
    value_ = value;
    RefreshDisplay();
}

Currency TGSkEditCalc::ValueDispalyed() {
    ParseText(false);
    const bool crop = checkOptions_ & coCropBeyondLimit;
    if (!hasFocus() && (checkOptions_ & coCheckHighLimit) && value_ > highLimit_)
        return crop ? highLimit_ : value_;
    if (!hasFocus() && (checkOptions_ & coCheckLowLimit) && value_ < lowLimit_)
        return crop ? lowLimit_ : value_;
    return value_;
}

bool TGSkEditCalc::IsEmpty() const {
    return text().trimmed().isEmpty();
}

void TGSkEditCalc::SetIsEmpty(bool empty) {
    if (empty) {
        value_ = Currency();
        SetShownText(QString());
    } else {
        // UpdateDisplay leaves a blank text with amount 0 blank, so a digit has to stand here
        // before the refresh can show a formatted zero.
        SetShownText(QStringLiteral("0"));
        RefreshDisplay();
    }
}

void TGSkEditCalc::SetLowLimit(Currency limit) {
    lowLimit_ = limit;
    RefreshDisplay();
}

void TGSkEditCalc::SetHighLimit(Currency limit) {
    highLimit_ = limit;
    RefreshDisplay();
}

void TGSkEditCalc::SetCheckOptions(TGSkEditCheckOptions options) {
    // The refresh can emit textChanged, and a slot connected to it may read Value, which parses a
    // text just cropped to a limit into value_; the amount is put back afterwards.
    const Currency kept = value_;
    checkOptions_ = options;
    RefreshDisplay();
    value_ = kept;
}

void TGSkEditCalc::SetColor(const QColor& color) {
    color_ = color;
    RefreshDisplay();
}

void TGSkEditCalc::SetColorAbove(const QColor& color) {
    colorAbove_ = color;
    RefreshDisplay();
}

void TGSkEditCalc::SetColorBelow(const QColor& color) {
    colorBelow_ = color;
    RefreshDisplay();
}

void TGSkEditCalc::SetDisplayFormat(const QString& format) {
    displayFormat_ = format;
    RefreshDisplay();
}

void TGSkEditCalc::Clear() {
    SetShownText(QString());
    value_ = Currency();
    RefreshDisplay();
}

// A focused field shows the amount held, neither cropped nor marked. Otherwise, for 150 against a
// checked high limit of 100, it shows 100 in the normal colour with cropping on and 150 in
// colorAbove_ with it off.
void TGSkEditCalc::UpdateDisplay(bool focused) {
    if (parentWidget() == nullptr)
        return;
    if (text().trimmed().isEmpty() && value_.IsZero()) {
        if (!text().isEmpty())
            SetShownText(QString());
        SetFieldColor(color_);
    } else if (focused)
        ShowAmount(value_, color_);
    else if ((checkOptions_ & coCheckHighLimit) && value_ > highLimit_)
        (checkOptions_ & coCropBeyondLimit) ? ShowAmount(highLimit_, color_)
                                            : ShowAmount(value_, colorAbove_);
    else if ((checkOptions_ & coCheckLowLimit) && value_ < lowLimit_)
        (checkOptions_ & coCropBeyondLimit) ? ShowAmount(lowLimit_, color_) : ShowAmount(value_, colorBelow_);
    else
        ShowAmount(value_, color_);
}

void TGSkEditCalc::ShowAmount(Currency amount, const QColor& color) {
    SetShownText(displayFormat_.isEmpty() ? FormatCurrencyText(amount)
                                          : FormatFloatPattern(amount, displayFormat_));
    SetFieldColor(color);
}

void TGSkEditCalc::SetShownText(const QString& text) {
    // setText emits textChanged before it returns, and with coCheckOnChange the handler would read
    // a cropped 100 back over a stored 150. The earlier flag is restored, not cleared, so that a
    // nested call leaves the outer suspension in force.
    const bool suspended = suspendCheckOnChange_;
    suspendCheckOnChange_ = true;
    setText(text);
    suspendCheckOnChange_ = suspended;
}

void TGSkEditCalc::SetFieldColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

bool TGSkEditCalc::ParseText(bool reportErrors) {
    return Parse(reportErrors, false);
}

// Answers false only when an invalid text was reported and the focus called back; true means that
// the caller may go on, not that the text was an amount.
bool TGSkEditCalc::Parse(bool reportErrors, bool typing) {
    const AmountReading reading = ParseAmountText(text(), displayFormat_);
    if (reading.refused && typing)
        return true; // a text half typed; it is judged when it is read or left
    if (reading.tooLarge || reading.refused) {
        // Never wrapped, never cut, never read as another number: the amount held before
        // comes back, shown before the message so that nothing reads the refused text
        // meanwhile.
        invalid_ = false;
        // Emptying the text first lets the refresh keep a zero amount blank. Without a parent the
        // refresh does nothing, so a non-zero amount is shown directly.
        if (value_.IsZero())
            SetShownText(QString());
        else if (parentWidget() == nullptr)
            ShowAmount(value_, color_);
        RefreshDisplay();
        Prompt::Current().Warning(reading.tooLarge ? QString::fromUtf8(CurrencyOverflow::Message)
                                                   : QStringLiteral("Niepoprawna kwota."),
                                  QStringLiteral("Błąd"));
        return true;
    }
    value_ = reading.value;
    invalid_ = reading.invalid;
    if (!invalid_)
        return true;
    if (reportErrors) {
        Prompt::Current().Warning(QStringLiteral("Niepoprawna zawartość pola"), QStringLiteral("Błąd"));
        setFocus();
        return false;
    }
    QApplication::beep();
    emit ErrorBeep();
    return true;
}

void TGSkEditCalc::TextChanged() {
    invalid_ = false;
    if ((checkOptions_ & coCheckOnChange) && !suspendCheckOnChange_)
        Parse(false, true);
}

void TGSkEditCalc::focusInEvent(QFocusEvent* event) {
    const bool entering = MovesWithinTheWindow(event);
    // When a reported error brings the focus back, invalid_ is still set and the refresh is
    // skipped, so that a text such as "-" stays for correction instead of becoming a formatted
    // zero.
    if (entering && !invalid_)
        UpdateDisplay(true);
    QLineEdit::focusInEvent(event);
    if (entering)
        selectAll();
}

void TGSkEditCalc::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!MovesWithinTheWindow(event))
        return;
    // Parsing comes before the refresh, which would otherwise write the old amount over the typed
    // text. A reported error stops here and leaves that text in place.
    if (!ParseText(checkOptions_ & coCheckOnExit))
        return;
    UpdateDisplay(false);
}
