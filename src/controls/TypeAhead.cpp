#include "TypeAhead.h"

#include "core/Kinds.h"
#include "platform/Dataset.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace {
// The editor's tag lives in a dynamic property, so that every handler bound to the
// editor sees the same one.
const char* const TagProperty = "ewidarTypeAheadTag";
// The last proposal: the text as typed and the text proposed for it. It stands while the
// editor still shows the proposed text with the added tail selected.
const char* const ProposalProperty = "ewidarTypeAheadProposal";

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
    if (!trackEnter)
        untracked_.emplace_back(editor);
    editor->installEventFilter(this);
}

bool TypeAhead::eventFilter(QObject* watched, QEvent* event) {
    auto* editor = qobject_cast<QLineEdit*>(watched);
    if (editor == nullptr)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn &&
        std::none_of(untracked_.begin(), untracked_.end(), [editor](const auto& e) { return e == editor; }))
        Enter(editor);
    if (event->type() == QEvent::FocusOut) // a proposal left with the editor is taken
        editor->setProperty(ProposalProperty, QVariant());
    const bool escape = (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
                        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier;
    if (escape && ProposalShown(editor)) {
        // The key is the editor's: no shortcut or window takes it.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            TakeBackProposal(editor);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool TypeAhead::ProposalShown(const QLineEdit* editor) {
    const QStringList proposal = editor->property(ProposalProperty).toStringList();
    return proposal.size() == 2 && editor->text() == proposal.at(1) && editor->hasSelectedText() &&
           editor->selectionStart() == Tag(editor) && editor->selectionEnd() == editor->text().size();
}

bool TypeAhead::TakeBackProposal(QLineEdit* editor) {
    if (!ProposalShown(editor))
        return false;
    const int caret = Tag(editor);
    editor->setText(editor->property(ProposalProperty).toStringList().at(0));
    editor->setCursorPosition(caret);
    SetTag(editor, caret);
    return true;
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
                const QString typed = editor->text();
                const bool longer = found.size() > key.size();
                if (longer)
                    editor->setText(found);
                // The added tail (or everything behind the caret) selected, the caret
                // staying where the user typed.
                const int length = static_cast<int>(editor->text().size());
                editor->setSelection(length, caret - length);
                editor->setProperty(ProposalProperty,
                                    longer ? QVariant(QStringList{typed, found}) : QVariant());
            }
        }
    }
    SetTag(editor, Caret(editor));
}
