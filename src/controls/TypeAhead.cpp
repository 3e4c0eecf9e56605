#include "TypeAhead.h"

#include "core/Kinds.h"
#include "platform/Dataset.h"

#include <QEvent>
#include <QLineEdit>
#include <algorithm>

namespace {
// The editor's tag lives in a dynamic property, so that every handler bound to the
// editor sees the same one.
const char* const TagProperty = "ewidarTypeAheadTag";

// The caret as the completion reads it: the start of the selection when there is one.
int Caret(const QLineEdit* editor) {
    return editor->hasSelectedText() ? editor->selectionStart() : editor->cursorPosition();
}
} // namespace

TypeAhead::TypeAhead(TypeAheadSource source, QObject* parent, bool caseSensitive)
    : QObject(parent), source_(std::move(source)), caseSensitive_(caseSensitive) {}

void TypeAhead::Bind(QLineEdit* editor, bool trackEnter) {
    editors_.emplace_back(editor);
    // Typing searches; a text set by the program never does (the edit control leaves the
    // caret at the end of a set text), it only moves the tag to the caret.
    connect(editor, &QLineEdit::textEdited, this, [this, editor] { Change(editor); });
    connect(editor, &QLineEdit::textChanged, this, [editor] { SetTag(editor, Caret(editor)); });
    if (trackEnter)
        editor->installEventFilter(this);
}

bool TypeAhead::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* editor = qobject_cast<QLineEdit*>(watched))
            Enter(editor);
    return QObject::eventFilter(watched, event);
}

int TypeAhead::Tag(const QLineEdit* editor) {
    return editor->property(TagProperty).toInt();
}

void TypeAhead::SetTag(QLineEdit* editor, int tag) {
    editor->setProperty(TagProperty, tag);
}

void TypeAhead::Enter(QLineEdit* editor) {
    SetTag(editor, static_cast<int>(editor->text().size()));
}

bool TypeAhead::GuardPasses(QLineEdit* editor) const {
    QWidget* active = editor->window()->focusWidget();
    return active != nullptr && std::any_of(editors_.begin(), editors_.end(),
                                            [active](const QPointer<QLineEdit>& e) { return e == active; });
}

QString TypeAhead::Find(const QString& key) const {
    if (source_.IsWojewodztwa()) {
        const QString upper = key.toUpper();
        for (const QString& name : Wojewodztwa)
            if (name.size() >= key.size() && name.left(key.size()).toUpper() == upper)
                return name;
        return {};
    }
    Dataset* dictionary = source_.dataset;
    if (!dictionary->Active() && source_.open != nullptr)
        source_.open();
    if (!dictionary->Active())
        return {};
    LocateOptions options;
    options.CaseInsensitive = !caseSensitive_;
    options.PartialKey = true;
    if (!dictionary->Locate(source_.field, FieldValue(key), options))
        return {};
    return dictionary->FieldByName(source_.field).AsString();
}

void TypeAhead::Change(QLineEdit* editor) {
    if (GuardPasses(editor)) {
        const int caret = Caret(editor);
        QString key = editor->text();
        if (key.size() == 1)
            key = key.toUpper();
        if (caret > Tag(editor) && caret <= key.size()) {
            const QString found = Find(key);
            if (!found.isNull()) {
                if (found.size() > key.size())
                    editor->setText(found);
                // The added tail (or everything behind the caret) selected, the caret
                // staying where the user typed.
                const int length = static_cast<int>(editor->text().size());
                editor->setSelection(length, caret - length);
            }
        }
    }
    SetTag(editor, Caret(editor));
}
