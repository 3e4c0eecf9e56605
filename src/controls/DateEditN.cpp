#include "DateEditN.h"

#include "MaskEditW.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QToolButton>

namespace {
const QString DateFormat = QStringLiteral("dd.MM.yyyy");
}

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
    connect(button_, &QToolButton::clicked, this, &TDateEditN::ShowCalendar);
}

QDate TDateEditN::Date() const {
    return QDate::fromString(static_cast<TMaskEditW*>(edit_)->Text(), DateFormat);
}

void TDateEditN::SetDate(const QDate& date) {
    auto* mask = static_cast<TMaskEditW*>(edit_);
    if (date.isValid() && date.year() >= 1000 && date.year() <= 9999)
        mask->SetText(date.toString(DateFormat));
    else
        mask->Clear();
    Emit();
}

QString TDateEditN::EditText() const {
    return edit_->displayText();
}

void TDateEditN::CommitInput() {
    Emit();
}

void TDateEditN::Emit() {
    const QDate now = Date();
    if (now == last_)
        return;
    last_ = now;
    emit DateChanged(now);
}

void TDateEditN::ShowCalendar() {
    auto* calendar = new QCalendarWidget(this);
    calendar->setWindowFlags(Qt::Popup);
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
