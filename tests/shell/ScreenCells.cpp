/*
 * Converts between record values and entry-screen controls, so that a check can type a value, let
 * the screen store it and compare what is shown. The cell kind picks both the control's class and
 * the alternative held in the RecordValue; the casts are static and unchecked, so a caller must
 * pass a kind that matches the control. Filling a control ends with a focus-out event, while
 * reading one back leaves it untouched. The remaining functions work on values alone: they
 * compare, describe and generate them by the variant's index.
 */
#include "ScreenCells.h"

#include "controls/DateEditN.h"
#include "controls/GSkEditCalc.h"
#include "controls/MaskEditW.h"
#include "controls/SpinEditW.h"
#include "controls/UECountry.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace form_sides::cells {

int PositionOf(int pole, std::string_view name) {
    if (pole != 0)
        return pole;
    // "P<n>" or "P<n>_<m>": a header column named after its position.
    if (name.size() < 2 || name[0] != 'P')
        return 0;
    // "P7_1" stops at the underscore with n = 7 and gives 7; "P66" runs to the end and gives 66.
    // "Px" has no digit, so at stays 1, and "P7a" stops at a letter: both give 0.
    int n = 0;
    std::size_t at = 1;
    for (; at < name.size() && name[at] >= '0' && name[at] <= '9'; ++at)
        n = n * 10 + (name[at] - '0');
    return at > 1 && (at == name.size() || name[at] == '_') ? n : 0;
}

namespace {

// The control is left as Tab leaves it: its exit handlers run.
void Leave(QWidget* control) {
    // sendEvent delivers at once, so the exit handlers have run on return, even if the control
    // never had the focus.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control, &out);
}

} // namespace

void Type(QWidget* control, CellKind kind, const RecordValue& value) {
    switch (kind) {
    case CellKind::Amount:
        static_cast<TGSkEditCalc*>(control)->SetValue(std::get<Currency>(value));
        break;
    case CellKind::Date: {
        auto* date = static_cast<TDateEditN*>(control);
        date->SetDate(std::get<QDate>(value));
        // The inner editor gets the focus-out, not the date control itself, hence the return past
        // the common Leave below.
        Leave(date->Editor());
        return;
    }
    case CellKind::Memo:
        static_cast<QPlainTextEdit*>(control)->setPlainText(
            std::get<QStringList>(value).join(QLatin1Char('\n')));
        break;
    case CellKind::Count:
        static_cast<TSpinEditW*>(control)->SetValue(std::get<int>(value));
        break;
    case CellKind::Country:
        static_cast<TUECountry*>(control)->ShowCode(std::get<QString>(value));
        break;
    default:
        if (auto* mask = qobject_cast<TMaskEditW*>(control))
            mask->SetText(std::get<QString>(value));
        else
            static_cast<QLineEdit*>(control)->setText(std::get<QString>(value));
        break;
    }
    Leave(control);
}

void Pick(QWidget* list, int item) {
    static_cast<QComboBox*>(list)->setCurrentIndex(item);
    Leave(list);
}

RecordValue Shown(QWidget* control, CellKind kind) {
    switch (kind) {
    case CellKind::Amount:
        return static_cast<TGSkEditCalc*>(control)->ValueReal();
    case CellKind::Date:
        return static_cast<TDateEditN*>(control)->Date();
    case CellKind::Memo:
        return screens::MemoLines(static_cast<QPlainTextEdit*>(control));
    case CellKind::Count:
        return static_cast<TSpinEditW*>(control)->Value();
    case CellKind::Country:
        return static_cast<TUECountry*>(control)->CountryCode();
    default:
        if (auto* mask = qobject_cast<TMaskEditW*>(control))
            return mask->Text();
        return static_cast<QLineEdit*>(control)->text();
    }
}

namespace {

QString LettersAndDigits(const QString& text) {
    QString kept;
    for (const QChar c : text)
        if (c.isLetterOrNumber())
            kept += c;
    return kept;
}

} // namespace

// Values of different alternatives are never the same; testing that first also keeps the std::get
// calls on b from throwing. Lists are joined without a separator, so line breaks do not count:
// {"a", "b"} equals {"ab"}.
bool Same(const RecordValue& a, const RecordValue& b) {
    if (a.index() != b.index())
        return false;
    if (const auto* text = std::get_if<QString>(&a))
        return LettersAndDigits(*text) == LettersAndDigits(std::get<QString>(b));
    if (const auto* lines = std::get_if<QStringList>(&a))
        return LettersAndDigits(lines->join(QString())) ==
               LettersAndDigits(std::get<QStringList>(b).join(QString()));
    return a == b;
}

// The case numbers follow the order of RecordValue's alternatives; reordering them would make
// std::get throw here and in OwnValue.
std::string Describe(const RecordValue& value) {
    switch (value.index()) {
    case 0:
        return std::to_string(std::get<int>(value));
    case 2:
        return '"' + std::get<QString>(value).toStdString() + '"';
    case 3:
        return '"' + std::get<QStringList>(value).join(QLatin1Char('|')).toStdString() + '"';
    case 4:
        return std::get<QDate>(value).toString(Qt::ISODate).toStdString();
    case 5:
        return std::get<bool>(value) ? "checked" : "unchecked";
    default:
        return std::get<Currency>(value).ToString();
    }
}

RecordValue OwnValue(const RecordValue& like, int n) {
    switch (like.index()) {
    case 0:
        return n;
    case 2:
        return QString::number(n);
    case 3:
        return QStringList{QString::number(n)};
    case 4:
        // n = 1 gives 2 January 2001.
        return QDate(2001, 1, 1).addDays(n);
    case 5:
        // A check mark has no n-th value, so each n gives the same one.
        return true;
    default:
        return Currency::FromZloty(n);
    }
}

} // namespace form_sides::cells
