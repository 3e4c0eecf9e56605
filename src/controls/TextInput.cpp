#include "TextInput.h"

#include "platform/Prompt.h"
#include "platform/Win1250.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QToolTip>
#include <QValidator>
#include <algorithm>

namespace {

const char* const CodePageName = "ewidarCodePageName";

bool LineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// A validator that accepts any text once it is as a one-line field keeps it; the line edit
// takes the cleaned text and caret in place of what arrived.
class ControlCharacterFilter : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        const QString kept = WithoutControlCharacters(input);
        if (kept != input) {
            pos = static_cast<int>(WithoutControlCharacters(input.left(pos)).size());
            input = kept;
        }
        return Acceptable;
    }
};

// The handlers told of a text cut to its field, kept as the field's child.
class CutHandlers : public QObject {
public:
    explicit CutHandlers(QWidget* field) : QObject(field) {
        setObjectName(QStringLiteral("ewidarCutHandlers"));
    }

    std::vector<std::function<void(int)>> Handlers;
};

CutHandlers* CutHandlersOf(const QWidget* field) {
    return field->findChild<CutHandlers*>(QStringLiteral("ewidarCutHandlers"), Qt::FindDirectChildrenOnly);
}

// What a one-line edit does beside its validator: a text pasted or dropped arrives cleaned
// and cut to the room left, so that a cut is told; without the focus the text is shown
// from its start, and as the tip when the edit is too narrow for it.
class OneLineField : public QObject {
public:
    explicit OneLineField(QLineEdit* edit) : QObject(edit), edit_(edit) {
        edit->installEventFilter(this);
        // Set by the program while the user is elsewhere: seen from its start.
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (!edit_->hasFocus())
                edit_->setCursorPosition(0);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != edit_)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Paste) && !edit_->isReadOnly()) {
                Paste(QClipboard::Clipboard);
                return true;
            }
            return !edit_->isReadOnly() && RefusedOutsideCodePage(edit_, key->text());
        }
        case QEvent::InputMethod:
            return !edit_->isReadOnly() && RefusedInputMethod(edit_, static_cast<QInputMethodEvent*>(event));
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton && !edit_->isReadOnly() &&
                QGuiApplication::clipboard()->supportsSelection()) {
                edit_->deselect();
                Paste(QClipboard::Selection);
                return true;
            }
            break;
        case QEvent::ContextMenu:
            ShowMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        case QEvent::Drop:
            return Drop(static_cast<QDropEvent*>(event));
        case QEvent::FocusOut: {
            // Leaving the window or opening a popup is not leaving the edit.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                edit_->setCursorPosition(0);
            break;
        }
        case QEvent::ToolTip:
            if (edit_->toolTip().isEmpty() && WidthToShow(edit_, edit_->text()) > edit_->width()) {
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), edit_->text(), edit_);
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The characters the edit takes besides its text, the selection replaced.
    int Room(bool replacesSelection) const {
        const qsizetype kept = edit_->text().size() - (replacesSelection ? edit_->selectedText().size() : 0);
        return std::max(edit_->maxLength() - static_cast<int>(kept), 0);
    }

    void Paste(QClipboard::Mode mode) {
        const QString arrived = WithoutControlCharacters(QGuiApplication::clipboard()->text(mode));
        if ((arrived.isEmpty() && !edit_->hasSelectedText()) || RefusedOutsideCodePage(edit_, arrived))
            return;
        const int room = Room(true);
        edit_->insert(arrived.left(room));
        if (arrived.size() > room)
            TellTextCut(edit_, edit_->maxLength());
    }

    // The edit's own menu, its "paste" pasting as the keyboard does.
    void ShowMenu(const QPoint& at) {
        QMenu* menu = edit_->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction* action : menu->actions())
            if (action->text().startsWith(paste)) {
                QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
                connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
            }
        menu->popup(at);
    }

    // A text dropped from elsewhere reaches the edit cleaned and cut to the room left (the
    // drop puts the caret where it falls, giving up the selection); true when the drop
    // was delivered so.
    bool Drop(QDropEvent* drop) {
        if (drop->source() == edit_ || edit_->isReadOnly() || !drop->mimeData()->hasText())
            return false;
        const QString text = drop->mimeData()->text();
        const QString arrived = WithoutControlCharacters(text);
        if (RefusedOutsideCodePage(edit_, arrived)) {
            drop->ignore();
            return true;
        }
        const int room = Room(false);
        if (arrived == text && arrived.size() <= room)
            return false;
        QMimeData kept;
        kept.setText(arrived.left(room));
        QDropEvent again(drop->position(), drop->possibleActions(), &kept, drop->buttons(),
                         drop->modifiers());
        again.setDropAction(drop->dropAction());
        static_cast<QObject*>(edit_)->event(&again);
        drop->setDropAction(again.dropAction());
        drop->setAccepted(again.isAccepted());
        if (arrived.size() > room)
            TellTextCut(edit_, edit_->maxLength());
        return true;
    }

    QLineEdit* edit_;
};

} // namespace

QString WithoutControlCharacters(const QString& text, bool keepLineBreaks) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (LineBreak(c)) {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i; // CR LF is one line break
            out.append(keepLineBreaks ? u'\n' : u' ');
        } else if (c == u'\t') {
            out.append(u' ');
        } else if (c.category() != QChar::Other_Control) {
            out.append(c);
        }
    }
    return out;
}

void FilterControlCharacters(QLineEdit* edit) {
    edit->setValidator(new ControlCharacterFilter(edit));
    new OneLineField(edit);
}

void RefuseOutsideCodePage(QWidget* field, const QString& name) {
    field->setProperty(CodePageName, name);
}

bool RefusedOutsideCodePage(QWidget* field, const QString& arrived) {
    const QVariant name = field->property(CodePageName);
    const QString refusal = name.isValid() ? Win1250::TypedRefusal(name.toString(), arrived) : QString();
    if (refusal.isEmpty())
        return false;
    // Not within the key press, paste or drop: a drop waits on its target.
    QMetaObject::invokeMethod(
        field, [refusal] { Prompt::Current().Warning(refusal, QStringLiteral("Uwaga")); },
        Qt::QueuedConnection);
    return true;
}

bool RefusedInputMethod(QWidget* field, const QInputMethodEvent* event) {
    if (!RefusedOutsideCodePage(field, event->commitString()))
        return false;
    QInputMethodEvent cleared; // the composition ends with nothing committed
    QCoreApplication::sendEvent(field, &cleared);
    return true;
}

void OnTextCut(QWidget* field, std::function<void(int length)> handler) {
    CutHandlers* handlers = CutHandlersOf(field);
    if (handlers == nullptr)
        handlers = new CutHandlers(field);
    handlers->Handlers.push_back(std::move(handler));
}

void TellTextCut(QWidget* field, int length) {
    if (const CutHandlers* handlers = CutHandlersOf(field)) {
        const auto copy = handlers->Handlers; // a handler may add another
        for (const auto& handler : copy)
            handler(length);
    }
}

bool OnUserTextChange(QWidget* field, QObject* context, std::function<void()> handler) {
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        QObject::connect(edit, &QLineEdit::textEdited, context,
                         [handler = std::move(handler)] { handler(); });
        return true;
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
        // A memo says nothing of who changed it: a change while it has the keyboard is the user's.
        QObject::connect(memo, &QPlainTextEdit::textChanged, context, [memo, handler = std::move(handler)] {
            if (memo->hasFocus())
                handler();
        });
        return true;
    }
    return false;
}

void WidenFor(QLineEdit* edit, const QString& sample) {
    edit->setMinimumWidth(WidthToShow(edit, sample));
}

int WidthToShow(const QLineEdit* edit, const QString& sample) {
    // The text's width, the edit's own margins beside it and the frame the style draws.
    constexpr int InnerMargin = 2;
    const QMargins margins = edit->textMargins();
    const QSize text(edit->fontMetrics().horizontalAdvance(sample) + 2 * InnerMargin + margins.left() +
                         margins.right(),
                     edit->sizeHint().height());
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width();
}

void ShowControl(QWidget* control) {
    for (QWidget* w = control; w != nullptr; w = w->parentWidget()) {
        auto* pages = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (pages == nullptr)
            continue;
        // A page control's pages lie in a stack of its own; its tabs follow only it.
        if (auto* tabs = qobject_cast<QTabWidget*>(pages->parentWidget());
            tabs != nullptr && tabs->indexOf(w) >= 0)
            tabs->setCurrentWidget(w);
        else
            pages->setCurrentWidget(w);
    }
    control->setFocus(Qt::OtherFocusReason);
}

bool CheckCodePage(const std::vector<TextField>& fields) {
    for (const TextField& f : fields) {
        const QString refusal = Win1250::Refusal(f.Field, f.Text);
        if (refusal.isEmpty())
            continue;
        Prompt::Current().Warning(refusal, QStringLiteral("Uwaga"));
        if (f.Control != nullptr)
            ShowControl(f.Control);
        return false;
    }
    return true;
}
