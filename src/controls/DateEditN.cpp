/*
 * Joins a masked line edit and a popup calendar into one date field. Each change of the text is
 * checked by TextEdited, while leaving the edit, committing, picking a day and SetDate all end in
 * Emit, the one place that signals. Both share last_, the date last accepted: Emit compares with
 * it to signal real changes only, and Refuse writes it back when the text is no date.
 */
#include "DateEditN.h"

#include "MaskEditW.h"
#include "platform/Prompt.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QToolButton>
#include <algorithm>

namespace {
const QString DateFormat = QStringLiteral("dd.MM.yyyy");

// A date the edit can show and give back: four-digit years only.
bool Shown(const QDate& date) {
    return date.isValid() && date.year() >= 1000 && date.year() <= 9999;
}
} // namespace

TDateEditN::TDateEditN(QWidget* parent)
    : QWidget(parent), edit_(new TMaskEditW(QStringLiteral("99.99.9999;1;_"), this)),
      button_(new QToolButton(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addWidget(button_);
    button_->setText(QStringLiteral("..."));
    button_->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(edit_);
    connect(edit_, &QLineEdit::editingFinished, this, &TDateEditN::Emit);
    connect(edit_, &QLineEdit::textChanged, this, &TDateEditN::TextEdited);
    connect(button_, &QToolButton::clicked, this, &TDateEditN::ShowCalendar);
}

QDate TDateEditN::Date() const {
    const QDate date = QDate::fromString(static_cast<TMaskEditW*>(edit_)->Text(), DateFormat);
    return Shown(date) ? date : QDate();
}

void TDateEditN::SetDate(const QDate& date) {
    auto* mask = static_cast<TMaskEditW*>(edit_);
    if (Shown(date))
        mask->SetText(date.toString(DateFormat));
    else
        mask->Clear();
    // Called directly, since setting the text from code does not raise editingFinished.
    Emit();
}

QString TDateEditN::EditText() const {
    return edit_->displayText();
}

void TDateEditN::CommitInput() {
    Emit();
}

bool TDateEditN::Refused(bool whileTyping) const {
    const QString text = static_cast<TMaskEditW*>(edit_)->Text();
    const bool blank = std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    if (blank || Date().isValid())
        return false;
    // While typing, only a text with every digit in place can be judged.
    return !whileTyping || !text.contains(QLatin1Char(' '));
}

void TDateEditN::Refuse() {
    // Keeps TextEdited from judging the text while the old date is being written back.
    restoring_ = true;
    static_cast<TMaskEditW*>(edit_)->SetText(last_.isValid() ? last_.toString(DateFormat) : QString());
    restoring_ = false;
    // Comes after the old date is back, so that an Emit caused by the message taking the focus
    // finds an acceptable text and does not refuse again.
    Prompt::Current().Warning(QString::fromUtf8(RefusedMessage), QStringLiteral("Błąd"));
}

void TDateEditN::TextEdited() {
    if (!restoring_ && Refused(true))
        Refuse();
}

void TDateEditN::Emit() {
    if (Refused(false)) {
        Refuse();
        return;
    }
    const QDate now = Date();
    if (now == last_)
        return;
    // Stored before the signal, so a handler that calls CommitInput or sets the same date again
    // finds no change and signals nothing.
    last_ = now;
    emit DateChanged(now);
}

void TDateEditN::ShowCalendar() {
    auto* calendar = new QCalendarWidget(this);
    calendar->setWindowFlags(Qt::Popup);
    // A new calendar is made for each click and frees itself once closed, by a pick or by a click
    // outside it.
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setSelectedDate(Date().isValid() ? Date() : QDate::currentDate());
    connect(calendar, &QCalendarWidget::clicked, this, [this, calendar](const QDate& date) {
        SetDate(date);
        calendar->close();
        edit_->setFocus();
    });
    calendar->move(mapToGlobal(QPoint(0, height())));
    calendar->show();
}
