#include "ScrollWheel.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace {

// Passes the wheel over its control on while the control has no focus: the event is
// marked unwanted, so that the application offers it to the parents in turn.
class FocusedWheel : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus())
            return false;
        event->ignore();
        return true;
    }
};

bool TurnedByTheWheel(const QWidget* w) {
    return qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
           qobject_cast<const QComboBox*>(w) != nullptr;
}

void Guard(QWidget* w) {
    static const char* const guarded = "ewidarWheelOnlyWhenFocused";
    if (w->property(guarded).toBool())
        return;
    w->setProperty(guarded, true);
    // The wheel would otherwise give the focus first and then turn the value.
    if (w->focusPolicy() == Qt::WheelFocus)
        w->setFocusPolicy(Qt::StrongFocus);
    w->installEventFilter(new FocusedWheel(w));
}

} // namespace

void WheelOnlyWhenFocused(QWidget* control) {
    if (control == nullptr)
        return;
    if (TurnedByTheWheel(control))
        Guard(control);
    for (QWidget* child : control->findChildren<QWidget*>())
        if (TurnedByTheWheel(child))
            Guard(child);
}
