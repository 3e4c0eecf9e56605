#pragma once

// A whole-number spin edit. Without bounds set it takes any value that fits its maximum
// length of characters.

#include <QSpinBox>

class TSpinEditW : public QSpinBox {
    Q_OBJECT
public:
    explicit TSpinEditW(QWidget* parent = nullptr);

    int Value() const { return value(); }
    void SetValue(int v) { setValue(v); }
    void SetMinValue(int v) { setMinimum(v); }
    void SetMaxValue(int v) { setMaximum(v); }
    // At most this many characters (sign included); sets the range to match.
    void SetMaxLength(int chars);
    // Reads the typed text now, as leaving the edit does.
    void CommitInput() { interpretText(); }
};
