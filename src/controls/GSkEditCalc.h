#pragma once

// A one-line, right-aligned entry of an amount. It keeps the amount exactly, shows it
// formatted while the user is not typing in it, reads the typed text leniently, and can
// check the amount against a lower and an upper limit: colour it when it lies outside
// them, or crop what is shown to the limit.
//
// While the user types, the text is the master: every read of Value, ValueReal or
// ValueDispalyed parses it again. Otherwise the stored amount is: every refresh rewrites
// the text from it.

#ifndef Q_MOC_RUN // the meta-object compiler cannot read the standard headers it uses
#include "platform/Currency.h"
#endif

#include <QColor>
#include <QLineEdit>

enum TGSkEditCheckOption : unsigned {
    coCheckLowLimit = 1u << 0,
    coCheckHighLimit = 1u << 1,
    coCheckOnChange = 1u << 2,
    coCheckOnExit = 1u << 3,
    coCropBeyondLimit = 1u << 4,
};
using TGSkEditCheckOptions = unsigned;

class TGSkEditCalc : public QLineEdit {
    Q_OBJECT
public:
    static constexpr TGSkEditCheckOptions DefaultCheckOptions =
        coCheckLowLimit | coCheckHighLimit | coCheckOnExit | coCropBeyondLimit;

    explicit TGSkEditCalc(QWidget* parent = nullptr);

    // The typed amount, put back to a limit that is checked and exceeded.
    Currency Value();
    // The typed amount as it stands.
    Currency ValueReal();
    // Stores the amount and shows it.
    void SetValue(Currency value);
    void SetValueReal(Currency value) { SetValue(value); }
    // The amount as shown when the control is left: cropped to a checked limit when
    // cropping is on and the control has no focus.
    Currency ValueDispalyed();

    // The text is blank.
    bool IsEmpty() const;
    // true: amount 0 and no text; false: the amount shown, a zero as well.
    void SetIsEmpty(bool empty);

    Currency LowLimit() const { return lowLimit_; }
    void SetLowLimit(Currency limit);
    Currency HighLimit() const { return highLimit_; }
    void SetHighLimit(Currency limit);
    TGSkEditCheckOptions CheckOptions() const { return checkOptions_; }
    void SetCheckOptions(TGSkEditCheckOptions options);
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);
    QColor ColorAbove() const { return colorAbove_; }
    void SetColorAbove(const QColor& color);
    QColor ColorBelow() const { return colorBelow_; }
    void SetColorBelow(const QColor& color);
    // A numeric format pattern ("#,##0.00", ",0 zł", ...); empty: the currency format.
    QString DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& format);

    // Empty text, amount 0.
    void Clear();
    void RefreshDisplay() { UpdateDisplay(hasFocus()); }
    void UpdateDisplay(bool focused);
    void ShowAmount(Currency amount, const QColor& color);

    // Reads the text into the stored amount, rounded to the places the display format
    // shows, so that the amount taken is the one shown. Signs or separators without a digit
    // read as 0 and, when errors are reported, show "Niepoprawna zawartość pola" and give
    // the control the focus back (answering false: the handling in progress stops there);
    // unreported, they sound the error beep. A text that is not an amount as written is
    // refused whether errors are reported or not, the amount held before shown again: one
    // beyond the range the program can hold with the message "Kwota jest zbyt duża.", and
    // with "Niepoprawna kwota." one whose separators fit no reading ("0,5,5"), whose sign
    // stands after the number or in brackets ("100-", "(100)"), or that holds any other
    // character ("1e10", "12a"), its digits never joined into another number.
    bool ParseText(bool reportErrors);
    bool InvalidText() const { return invalid_; }

signals:
    // The error beep of a text that does not convert.
    void ErrorBeep();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // ParseText; while typing (checked on every change) a refused text is left alone.
    bool Parse(bool reportErrors, bool typing);
    void TextChanged();
    void SetShownText(const QString& text);
    void SetFieldColor(const QColor& color);

    Currency value_;
    Currency lowLimit_;
    Currency highLimit_;
    TGSkEditCheckOptions checkOptions_ = DefaultCheckOptions;
    QColor color_;
    QColor colorAbove_{0, 255, 255};
    QColor colorBelow_{0, 255, 0};
    QString displayFormat_;
    bool invalid_ = false;
    bool suspendCheckOnChange_ = false;
};
