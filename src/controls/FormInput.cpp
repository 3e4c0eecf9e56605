#include "FormInput.h"

#include "DateEditN.h"
#include "core/WindowPlacement.h"

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <vector>

namespace {
// The exit handlers of one control, kept as its child.
class ExitHandlers : public QObject {
public:
    explicit ExitHandlers(QWidget* control) : QObject(control) {
        setObjectName(QStringLiteral("ewidarExitHandlers"));
        control->installEventFilter(this);
    }

    void Add(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }

    void Run() const {
        const auto handlers = handlers_; // a handler may add another
        for (const auto& handler : handlers)
            handler();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            // Leaving the window or opening a popup is not leaving the control.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                Run();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::vector<std::function<void()>> handlers_;
};

ExitHandlers* HandlersOf(QWidget* control) {
    return control->findChild<ExitHandlers*>(QStringLiteral("ewidarExitHandlers"),
                                             Qt::FindDirectChildrenOnly);
}
} // namespace

void OnExit(QWidget* control, std::function<void()> handler) {
    ExitHandlers* handlers = HandlersOf(control);
    if (handlers == nullptr)
        handlers = new ExitHandlers(control);
    handlers->Add(std::move(handler));
}

void DropExitHandlers(QWidget* form) {
    // The handlers' object has no type of its own to the object model: found by its name.
    const QList<QObject*> handlers = form->findChildren<QObject*>(QStringLiteral("ewidarExitHandlers"));
    qDeleteAll(handlers);
}

void CommitFocusedInput(QWidget* form) {
    if (form == nullptr)
        return;
    QWidget* focused = form->window()->focusWidget();
    if (focused == nullptr || (focused != form && !form->isAncestorOf(focused)))
        return;
    // The focused widget may be the inner editor of a compound control: every control
    // from it up to the form hands its text over.
    for (QWidget* w = focused; w != nullptr && w != form; w = w->parentWidget()) {
        if (auto* date = qobject_cast<TDateEditN*>(w))
            date->CommitInput();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            spin->interpretText();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            emit edit->editingFinished();
        if (const ExitHandlers* handlers = HandlersOf(w))
            handlers->Run();
    }
}

TPlacedDialog::TPlacedDialog(const QString& windowName, QWidget* parent)
    : QDialog(parent), windowName_(windowName) {
    setObjectName(windowName);
}

bool RestorePlacement(QWidget* window, TWindow& placement, const QString& name) {
    placement.SetFormName(name);
    if (!placement.LoadPlacement())
        return false;
    // Brought onto the screen like the main window: a stored place off the screen or a size
    // no window can have must not put the screen out of reach.
    const QPoint place(placement.Left, placement.Top);
    window->setGeometry(OnScreen(place, QSize(placement.Width, placement.Height), AvailableArea(place),
                                 window->minimumSize().expandedTo(QSize(160, 80))));
    return true;
}

void StorePlacement(const QWidget* window, TWindow& placement, const QString& name) {
    placement.SetFormName(name);
    const QRect g = window->geometry();
    placement.SetLeft(g.left());
    placement.SetTop(g.top());
    placement.SetWidth(g.width());
    placement.SetHeight(g.height());
    placement.SavePlacement();
}

namespace {

TWindow OwnPlacement() {
    TWindow placement;
    placement.AppName = QStringLiteral("Ewidar");
    return placement;
}

} // namespace

void TPlacedDialog::LoadPlacement() {
    TWindow placement = OwnPlacement();
    RestorePlacement(this, placement, windowName_);
}

void TPlacedDialog::SavePlacement() const {
    TWindow placement = OwnPlacement();
    StorePlacement(this, placement, windowName_);
}

void TPlacedDialog::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        LoadPlacement();
    }
    QDialog::showEvent(event);
}

void TPlacedDialog::done(int result) {
    SavePlacement();
    QDialog::done(result);
}

void KeepRoomWhenHidden(QWidget* control) {
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
}
