#include "SpinEditW.h"

#include <QLineEdit>
#include <limits>

TSpinEditW::TSpinEditW(QWidget* parent) : QSpinBox(parent) {
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void TSpinEditW::SetMaxLength(int chars) {
    int top = 0;
    for (int i = 0; i < chars && top < std::numeric_limits<int>::max() / 10; ++i)
        top = top * 10 + 9;
    setRange(chars > 1 ? -(top / 10) : 0, top);
    lineEdit()->setMaxLength(chars);
}
