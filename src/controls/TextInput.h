#pragma once

// Texts as the user types or pastes them. A one-line text has no place for a control
// character (NUL, tab, a line break, the C0 and C1 codes): such characters come from a
// paste and would be stored unseen, so an edit drops them as they arrive. A text the
// database's code page cannot hold is refused before a save, naming the field as the
// user sees it.

#include <QString>
#include <vector>

class QLineEdit;
class QWidget;

// The text without its control characters; with keepLineBreaks a line break ("\n") stays.
QString WithoutControlCharacters(const QString& text, bool keepLineBreaks = false);

// From now on the edit drops every control character that reaches it, typed, pasted,
// dropped or set by the program, and the caret stays after the text that arrived. The
// edit's validator is replaced.
void FilterControlCharacters(QLineEdit* edit);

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
