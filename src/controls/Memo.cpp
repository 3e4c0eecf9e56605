/*
 * Every change to the memo's text ends in Keep, which rewrites the text only when it breaks the
 * character or length rules. Typing and input methods are screened for refused characters and then
 * change the text first, so Keep trims afterwards. Pasted and dropped text is cleaned and cut
 * before insertion, because only there can the cut be reported to the handlers.
 */
#include "Memo.h"

#include "TextInput.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <algorithm>

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    connect(this, &QPlainTextEdit::textChanged, this, &TMemo::Keep);
}

void TMemo::SetMaxLength(int chars) {
    maxLength_ = std::max(chars, 0);
    Keep();
}

void TMemo::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly() && RefusedOutsideCodePage(this, event->text()))
        return;
    QPlainTextEdit::keyPressEvent(event);
}

void TMemo::inputMethodEvent(QInputMethodEvent* event) {
    if (!isReadOnly() && RefusedInputMethod(this, event))
        return;
    QPlainTextEdit::inputMethodEvent(event);
}

void TMemo::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || source == nullptr || !source->hasText())
        return;
    QString arrived = WithoutControlCharacters(source->text(), true);
    if (RefusedOutsideCodePage(this, arrived))
        return;
    // With a maximum of 10, 8 characters present and 3 of them selected, the room is 5. Without a
    // maximum the room equals the arriving text, so nothing is cut.
    QTextCursor cursor = textCursor();
    // The room left beside the text the selection does not replace.
    const qsizetype room =
        maxLength_ > 0
            ? std::max<qsizetype>(maxLength_ - toPlainText().size() + cursor.selectedText().size(), 0)
            : arrived.size();
    const bool cut = arrived.size() > room;
    arrived.truncate(room);
    cursor.insertText(arrived);
    setTextCursor(cursor);
    ensureCursorVisible();
    if (cut)
        TellTextCut(this, maxLength_);
}

void TMemo::Keep() {
    const QString text = toPlainText();
    QString kept = WithoutControlCharacters(text, true);
    int caret = textCursor().position();
    if (kept != text)
        caret = static_cast<int>(WithoutControlCharacters(text.left(caret), true).size());
    if (maxLength_ > 0 && kept.size() > maxLength_) {
        // What was just typed ends at the caret: its last characters are dropped.
        const int excess = static_cast<int>(kept.size()) - maxLength_;
        // Maximum 5, text "abcXdef", caret 4: the excess is 2, so "cX" before the caret goes,
        // leaving "abdef" with the caret at 2.
        if (caret >= excess) {
            kept = kept.left(caret - excess) + kept.mid(caret);
            caret -= excess;
        } else {
            kept.truncate(maxLength_);
            caret = std::min(caret, maxLength_);
        }
    }
    if (kept == text)
        return;
    // This emits textChanged and re-enters Keep, which returns early because the text now passes
    // unchanged. The caret is set afterwards since setPlainText moves it to the start.
    setPlainText(kept); // changed again, and then kept as it is
    QTextCursor cursor = textCursor();
    cursor.setPosition(caret);
    setTextCursor(cursor);
}
