#pragma once

// A date edit that can be empty: the date is typed as dd.MM.yyyy (four-digit years from
// 1000) or picked from a calendar; an empty text is "no date" (a null QDate).
//
// A date that does not exist (31.02.2006) is refused as soon as its last digit is typed,
// and a text left incomplete (05.03.20__) when the edit is left or committed: the message
// "Nieprawidłowa data." is shown and the date held before comes back, so what the edit
// shows is always what the program reads.

#include <QDate>
#include <QWidget>

class QLineEdit;
class QToolButton;

class TDateEditN : public QWidget {
    Q_OBJECT
public:
    explicit TDateEditN(QWidget* parent = nullptr);

    // The date shown; a null QDate when the edit is empty (or, while a refused text is
    // still being typed, when that text is no date).
    QDate Date() const;
    // Shows the date; a null QDate empties the edit.
    void SetDate(const QDate& date);
    void Clear() { SetDate(QDate()); }
    bool IsEmpty() const { return !Date().isValid(); }

    // The text as shown, blanks as '_' (for tests and for the date's own checks).
    QString EditText() const;
    QLineEdit* Editor() const { return edit_; }
    QToolButton* CalendarButton() const { return button_; }

    // Reads the typed text now (as leaving the edit does) and signals a changed date;
    // an impossible or incomplete text is refused.
    void CommitInput();

    static constexpr const char* RefusedMessage = "Nieprawidłowa data.";

signals:
    // The date changed, by typing (when the edit is left or committed), by the calendar
    // or by SetDate.
    void DateChanged(const QDate& date);

private:
    void ShowCalendar();
    void Emit();
    void TextEdited();
    // The text reads as no date but is not blank; while typing, only once complete.
    bool Refused(bool whileTyping) const;
    void Refuse();

    QLineEdit* edit_;
    QToolButton* button_;
    QDate last_;
    bool restoring_ = false;
};
