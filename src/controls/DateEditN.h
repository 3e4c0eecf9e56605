#pragma once

// A date edit that can be empty: the date is typed as dd.MM.yyyy (four-digit years) or
// picked from a calendar; an empty or incomplete text is "no date" (a null QDate).

#include <QDate>
#include <QWidget>

class QLineEdit;
class QToolButton;

class TDateEditN : public QWidget {
    Q_OBJECT
public:
    explicit TDateEditN(QWidget* parent = nullptr);

    // The date shown; a null QDate when the edit is empty or its text is no valid date.
    QDate Date() const;
    // Shows the date; a null QDate empties the edit.
    void SetDate(const QDate& date);
    void Clear() { SetDate(QDate()); }
    bool IsEmpty() const { return !Date().isValid(); }

    // The text as shown, blanks as '_' (for tests and for the date's own checks).
    QString EditText() const;
    QLineEdit* Editor() const { return edit_; }
    QToolButton* CalendarButton() const { return button_; }

    // Reads the typed text now (as leaving the edit does) and signals a changed date.
    void CommitInput();

signals:
    // The date changed, by typing (when the edit is left or committed), by the calendar
    // or by SetDate.
    void DateChanged(const QDate& date);

private:
    void ShowCalendar();
    void Emit();

    QLineEdit* edit_;
    QToolButton* button_;
    QDate last_;
};
