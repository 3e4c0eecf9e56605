#pragma once

// A whole-number spin edit. MinValue and MaxValue bound it only when they differ; when
// both are 0 (the default) any whole number that fits its maximum length is taken.
// A typed number outside the bounds is put back to the nearer bound when the edit is
// left; a text that is no whole number reads as MinValue.

#include <QSpinBox>

class TSpinEditW : public QSpinBox {
    Q_OBJECT
public:
    explicit TSpinEditW(QWidget* parent = nullptr);

    int Value() const { return value(); }
    void SetValue(int v) { setValue(v); }
    int MinValue() const { return minValue_; }
    int MaxValue() const { return maxValue_; }
    void SetMinValue(int v);
    void SetMaxValue(int v);
    // At most this many characters, a sign included.
    void SetMaxLength(int chars);
    // Reads the typed text now, as leaving the edit does.
    void CommitInput() { interpretText(); }

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    void ApplyRange();
    bool Bounded() const { return minValue_ != maxValue_; }

    int minValue_ = 0;
    int maxValue_ = 0;
    int maxLength_ = 0; // 0: no limit
};
