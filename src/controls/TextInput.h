#pragma once

// Texts as the user types or pastes them. A one-line text has no place for a line break
// or a tab: each one that arrives (typed, pasted, dropped or set by the program) becomes
// a space, so that words pasted from several lines stay apart; a memo keeps its line
// breaks and takes a tab as a space. Every other control character (NUL, the C0 and C1
// codes) would be stored unseen and is dropped. A text pasted or dropped into a field
// longer than the field holds keeps what fits, and the field's cut handlers hear of it. A
// one-line field without the focus shows its text from its start, and its whole text as
// its tip when the field is too narrow for it. A text the database's code page cannot hold
// is refused as it is typed, pasted or dropped, and before a save, naming the field as the
// user knows it.

#include <QString>
#include <functional>
#include <vector>

class QInputMethodEvent;
class QLineEdit;
class QObject;
class QWidget;

// The text as a field keeps it: every line break (CR, LF, CR LF, the line and paragraph
// separators) one space, or with keepLineBreaks one "\n"; every tab one space; every other
// control character dropped.
QString WithoutControlCharacters(const QString& text, bool keepLineBreaks = false);

// From now on the edit keeps its text as a one-line field does (WithoutControlCharacters),
// whatever way it arrives, the caret after the text that arrived; a text pasted or dropped
// beyond its maximum length keeps what fits, and OnTextCut's handlers run. Whenever it
// has no focus it shows its text from its start; a text wider than the edit is its tip
// while it has no tip of its own. The edit's validator is replaced.
void FilterControlCharacters(QLineEdit* edit);

// From now on a text typed, pasted or dropped into the field (an edit set up by
// FilterControlCharacters, a TMemo) that holds a character code page 1250 cannot hold
// does not arrive: the field keeps its text, and a warning names the field as `name`
// gives it ("Pozycja 4", "Pole „Nazwisko”") and the character.
void RefuseOutsideCodePage(QWidget* field, const QString& name);
// Whether the text arriving into the field is refused by RefuseOutsideCodePage; when it
// is, the warning is shown once the event that brought it is over.
bool RefusedOutsideCodePage(QWidget* field, const QString& arrived);
// Whether the text an input method commits into the field is refused so; the composition
// then ends with nothing committed.
bool RefusedInputMethod(QWidget* field, const QInputMethodEvent* event);

// Runs handler with the field's length whenever a text pasted or dropped into the field
// (an edit set up by FilterControlCharacters, a TMemo) is cut to that length.
void OnTextCut(QWidget* field, std::function<void(int length)> handler);
// The field's cut handlers, for the field that cut a text to `length` characters.
void TellTextCut(QWidget* field, int length);
// Runs handler, for as long as context lives, whenever the user changes the text of the field
// (a one-line edit or a memo) by hand; a text the program sets does not count. Answers
// false for any other kind of field, which is then left alone.
bool OnUserTextChange(QWidget* field, QObject* context, std::function<void()> handler);

// The edit is never narrower than it needs to show the sample text whole.
void WidenFor(QLineEdit* edit, const QString& sample);
// The width of the edit, in its font and style, that shows the sample text whole.
int WidthToShow(const QLineEdit* edit, const QString& sample);

// Makes the control visible (the page of every page control that holds it current) and
// gives it the focus.
void ShowControl(QWidget* control);

// A text about to be saved, with the control it comes from and the field's name as the
// user sees it (its caption, or its position).
struct TextField {
    QWidget* Control;
    QString Field;
    QString Text;
};

// The first text that the database's code page cannot hold is refused: a warning names
// its field and the character, its control is shown and focused, and the answer is
// false. True when every text can be stored.
bool CheckCodePage(const std::vector<TextField>& fields);
