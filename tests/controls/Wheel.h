#pragma once

// One notch of the mouse wheel over a widget, as the window system delivers it.

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

// A notch up (1) or down (-1) over the middle of the widget: delivered to the widget under
// the pointer and, while unwanted, offered to its parents in turn.
inline void WheelOver(QWidget* over, int notch) {
    const QPoint middle = over->rect().center();
    QWidget* under = over->childAt(middle);
    if (under == nullptr)
        under = over;
    const QPoint at = under->mapFrom(over, middle);
    QWheelEvent wheel(QPointF(at), QPointF(under->mapToGlobal(at)), QPoint(), QPoint(0, 120 * notch),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(under, &wheel);
    QApplication::processEvents();
}
