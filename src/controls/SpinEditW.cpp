/*
 * Turns the minimum, maximum and length settings into one spin box range, recomputed after each
 * setter. While typing, validate lets an unfinished or out-of-range number stand, and fixup then
 * brings it into that range when the input is read.
 */
#include "SpinEditW.h"

#include <QLineEdit>
#include <limits>

TSpinEditW::TSpinEditW(QWidget* parent) : QSpinBox(parent) {
    ApplyRange();
}

void TSpinEditW::SetMinValue(int v) {
    minValue_ = v;
    ApplyRange();
}

void TSpinEditW::SetMaxValue(int v) {
    maxValue_ = v;
    ApplyRange();
}

void TSpinEditW::SetMaxLength(int chars) {
    maxLength_ = chars;
    lineEdit()->setMaxLength(chars > 0 ? chars : 32767);
    ApplyRange();
}

void TSpinEditW::ApplyRange() {
    if (Bounded()) {
        // Ordered here because the two bounds are set one at a time: a minimum of 5 set while the
        // maximum is still 0 gives 0 to 5.
        setRange(std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
        return;
    }
    // Unbounded: whatever fits the length.
    std::int64_t top = std::numeric_limits<int>::max();
    std::int64_t bottom = std::numeric_limits<int>::min();
    if (maxLength_ > 0 && maxLength_ < 10) {
        top = 1;
        for (int i = 0; i < maxLength_; ++i)
            top *= 10;
        // The sign takes one character: length 3 gives -99 to 999, length 1 gives 0 to 9.
        bottom = -(top / 10 - 1);
        top -= 1;
    }
    setRange(int(bottom), int(top));
}

QValidator::State TSpinEditW::validate(QString& input, int& pos) const {
    Q_UNUSED(pos);
    const QString text = input.trimmed();
    if (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String("+"))
        return QValidator::Intermediate;
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok)
        return QValidator::Invalid;
    // Out of range is not refused outright, since with a range of 10 to 99 the "5" of "55" must be
    // typed first.
    return v >= minimum() && v <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void TSpinEditW::fixup(QString& input) const {
    bool ok = false;
    int v = input.trimmed().toInt(&ok);
    if (!ok)
        v = minValue_;
    v = std::clamp(v, minimum(), maximum());
    input = QString::number(v);
}
