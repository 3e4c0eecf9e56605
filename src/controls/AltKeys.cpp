/*
 * An event filter swallows key presses that carry Alt alone and printable ASCII text, by returning
 * true for them; other events pass on to their receiver.
 */
#include "AltKeys.h"

#include <QEvent>
#include <QKeyEvent>

namespace {

class UnusedAltKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Shift is not in the mask, so Alt+Shift+A still counts as Alt alone.
        const Qt::KeyboardModifiers held =
            key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
        if (held != Qt::AltModifier || key->text().isEmpty())
            return false;
        const QChar first = key->text().front();
        return first.unicode() < 128 && first.isPrint();
    }
};

} // namespace

QObject* DropUnusedAltKeys(QObject* app) {
    auto* filter = new UnusedAltKeys(app);
    app->installEventFilter(filter);
    return filter;
}
