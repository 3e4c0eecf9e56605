#include "RegisterForm.h"

#include "DialogLayout.h"
#include "ErrorBox.h"
#include "RadioGroup.h"
#include "controls/DateEditN.h"
#include "controls/FormInput.h"
#include "controls/MaskEditW.h"
#include "controls/Memo.h"
#include "controls/TextCutMessage.h"
#include "controls/TextInput.h"
#include "core/DataModule.h"
#include "core/HeaderListsTable.h"
#include "core/Lookups.h"
#include "core/ValueStore.h"
#include "platform/CallBound.h"
#include "platform/CommitUnknown.h"
#include "platform/Dataset.h"
#include "platform/Query.h"
#include "platform/Transaction.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Day 0 of the date columns, which older rows may hold for "no date".
const QDate DayZero(1899, 12, 30);
} // namespace

const QStringList TRegisterForm::RodzajDokum = {
    QStringLiteral("1. księgi rachunkowe"), QStringLiteral("2. podatkowa księga przychodów i rozchodów"),
    QStringLiteral("3. inne ewidencje"), QStringLiteral("4. nie jest prowadzona")};

TRegisterForm::TRegisterForm(const QString& name, const QString& caption, Table& table,
                             Transaction& transaction, QWidget* parent)
    : QDialog(parent), table_(table), transaction_(transaction) {
    setObjectName(name);
    setWindowTitle(caption);
    setModal(true);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // The status line under the pages, beside the buttons: shown only while it has
    // something to say, so the pages keep their room otherwise.
    StatusLbl = new QLabel(this);
    StatusLbl->setObjectName(QStringLiteral("StatusLbl"));
    StatusLbl->setTextFormat(Qt::PlainText);
    StatusLbl->setWordWrap(true);
    StatusLbl->hide();
    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(PageControl, 1);
    content->addWidget(StatusLbl);
    const SideButtons buttons = AddSideButtons(this, content, QStringLiteral("&Zapisz"));
    PostBtn = buttons.Ok;
    PostBtn->setObjectName(QStringLiteral("PostBtn"));
    CancelBtn = buttons.Cancel;
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Enter moves on through the fields; it never saves by itself.
    for (QPushButton* b : {PostBtn, CancelBtn})
        b->setAutoDefault(false);
    connect(PostBtn, &QPushButton::clicked, this, &TRegisterForm::PostBtnClick);
    resize(820, 620);
}

QVBoxLayout* TRegisterForm::AddPage(const QString& caption) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    PageControl->addTab(page, caption);
    return layout;
}

TRegisterForm::Group::Group(TRegisterForm& form, QVBoxLayout* page, const QString& caption, int columns)
    : TFieldGrid(page, caption, columns), form_(form) {}

QLineEdit* TRegisterForm::Group::Edit(const QString& name, const QString& label, const QString& column,
                                      int maxLength, int span, const QString& field) {
    auto* edit = new QLineEdit(Box());
    edit->setObjectName(name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    FilterControlCharacters(edit);
    Place(edit, label, span);
    form_.Bind(edit, column, {}, field.isEmpty() ? label : field);
    return edit;
}

TMaskEditW* TRegisterForm::Group::Mask(const QString& name, const QString& label, const QString& column,
                                       const QString& mask) {
    auto* edit = new TMaskEditW(mask, Box());
    edit->setObjectName(name);
    Place(edit, label, 1);
    form_.Bind(edit, column);
    return edit;
}

TDateEditN* TRegisterForm::Group::Date(const QString& name, const QString& label, const QString& column) {
    auto* edit = new TDateEditN(Box());
    edit->setObjectName(name);
    Place(edit, label, 1);
    form_.Bind(edit, column);
    return edit;
}

QPlainTextEdit* TRegisterForm::Group::Memo(const QString& name, const QString& label, const QString& column) {
    auto* memo = new TMemo(Box());
    memo->setObjectName(name);
    memo->setTabChangesFocus(true);
    Place(memo, label, Columns());
    form_.Bind(memo, column, {}, label);
    return memo;
}

TRadioGroup* TRegisterForm::Group::Radio(const QString& name, const QString& caption,
                                         const QStringList& items, const QString& column, int columns,
                                         const QStringList& codes) {
    auto* radio = new TRadioGroup(caption, items, columns, Box());
    radio->setObjectName(name);
    Place(radio, QString(), Columns());
    form_.Bind(radio, column, codes);
    return radio;
}

TRegisterForm::Group TRegisterForm::AddAddress(QVBoxLayout* page, const QString& caption,
                                               const QString& prefix, const QString& columnPrefix) {
    struct Part {
        const char* Name;
        const char* Label;
        const char* Column;
        int MaxLength;
    };
    static const Part parts[] = {
        {"Kraj", "Kraj", "KRAJ", 0},
        {"Wojew", "Województwo", "WOJEW", 0},
        {"Powiat", "Powiat", "POWIAT", 0},
        {"Gmina", "Gmina", "GMINA", 0},
        {"Ulica", "Ulica", "ULICA", 0},
        {"Posesja", "Nr domu", "POSESJA", 10},
        {"Lokal", "Nr lokalu", "LOKAL", 10},
        {"Miasto", "Miejscowość", "MIASTO", 0},
        {"KodPoczt", "Kod pocztowy", "KODPOCZT", 10},
        {"Poczta", "Poczta", "POCZTA", 0},
        {"Telefon", "Telefon", "TELEFON", 0},
        {"Faks", "Faks", "FAKS", 0},
    };
    Group group(*this, page, caption, 4);
    for (const Part& p : parts) {
        const QString label = QString::fromUtf8(p.Label);
        // The parts repeat in every address: a message names the address too.
        group.Edit(prefix + QLatin1String(p.Name), label, columnPrefix + QLatin1String(p.Column), p.MaxLength,
                   1, caption + QStringLiteral(": ") + label);
    }
    return group;
}

void TRegisterForm::AddAccounts(QVBoxLayout* page) {
    Group group(*this, page,
                QStringLiteral("Rachunki bankowe związane z prowadzoną działalnością gospodarczą"), 3);
    for (int n = 1; n <= 4; ++n) {
        const QString number = QString::number(n);
        const QString account = QStringLiteral(" (rachunek %1)").arg(n);
        group.Edit(QStringLiteral("FBankNazwa") + number,
                   number + QStringLiteral(". Pełna nazwa banku (oddziału)"),
                   QStringLiteral("BANKNAZWA") + number);
        const QString kontoLabel = QStringLiteral("Pełny numer rachunku");
        QLineEdit* konto = group.Edit(QStringLiteral("FBankKonto") + number, kontoLabel,
                                      QStringLiteral("BANKKONTO") + number, 0, 1, kontoLabel + account);
        // Wide enough for a whole account number: 26 digits in groups, with a country code.
        WidenFor(konto, QStringLiteral("PL00 0000 0000 0000 0000 0000 0000"));
        const QString posiadLabel = QStringLiteral("Posiadacz rachunku");
        group.Edit(QStringLiteral("FBankPosiad") + number, posiadLabel, QStringLiteral("BANKPOSIAD") + number,
                   0, 1, posiadLabel + account);
    }
    page->addStretch();
}

void TRegisterForm::Bind(QWidget* control, const QString& column, const QStringList& codes,
                         const QString& field) {
    bound_.push_back({control, column, codes, field});
    if (!field.isEmpty())
        RefuseOutsideCodePage(control, QStringLiteral("Pole „%1”").arg(field));
    // A text cut on its way in is told until the user changes that field's text: the cut
    // is the user's to judge then. A masked edit takes only what its mask allows.
    if (qobject_cast<TMaskEditW*>(control) != nullptr ||
        !OnUserTextChange(control, this, [this, control] { ForgetTextCut(control); }))
        return;
    OnTextCut(control, [this, control](int length) { NoteTextCut(control, length); });
}

void TRegisterForm::NoteTextCut(const QWidget* control, int length) {
    cuts_[control] = length;
    ShowTextCuts();
}

void TRegisterForm::ForgetTextCut(const QWidget* control) {
    if (cuts_.erase(control) > 0)
        ShowTextCuts();
}

void TRegisterForm::ForgetTextCuts() {
    cuts_.clear();
    ShowTextCuts();
}

void TRegisterForm::ShowTextCuts() {
    QStringList lines;
    for (const Bound& b : bound_) {
        const auto cut = cuts_.find(b.Control);
        if (cut != cuts_.end())
            lines << b.Field + QStringLiteral(" - ") + TextCutMessage(cut->second);
    }
    StatusLbl->setText(lines.join(u'\n'));
    StatusLbl->setVisible(!lines.isEmpty());
}

void TRegisterForm::LimitToColumns() {
    if (!table_.Active())
        return;
    for (const Bound& b : bound_) {
        auto* edit = qobject_cast<QLineEdit*>(b.Control);
        const int index = table_.FieldIndex(b.Column);
        if (edit == nullptr || qobject_cast<TMaskEditW*>(edit) != nullptr || index < 0)
            continue;
        const FieldDef& def = table_.FieldDefAt(index);
        if (def.Type == FieldType::String && def.Size > 0)
            edit->setMaxLength(std::min(edit->maxLength(), def.Size));
    }
}

bool TRegisterForm::CheckTexts() const {
    std::vector<TextField> texts;
    for (const Bound& b : bound_) {
        if (auto* edit = qobject_cast<QLineEdit*>(b.Control))
            texts.push_back({edit, b.Field, edit->text()});
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(b.Control))
            texts.push_back({memo, b.Field, memo->toPlainText()});
    }
    return CheckCodePage(texts);
}

void TRegisterForm::ClearColumns() {
    for (const Bound& b : bound_) {
        if (auto* mask = qobject_cast<TMaskEditW*>(b.Control))
            mask->Clear();
        else if (auto* edit = qobject_cast<QLineEdit*>(b.Control))
            edit->clear();
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(b.Control))
            memo->clear();
        else if (auto* date = qobject_cast<TDateEditN*>(b.Control))
            date->Clear();
        else if (auto* radio = qobject_cast<TRadioGroup*>(b.Control))
            radio->SetItemIndex(-1);
    }
}

void TRegisterForm::LoadColumns(Dataset& dataset) {
    ClearColumns();
    for (const Bound& b : bound_) {
        const Field field = dataset.FieldByName(b.Column);
        if (auto* mask = qobject_cast<TMaskEditW*>(b.Control)) {
            mask->SetText(field.AsString());
        } else if (auto* edit = qobject_cast<QLineEdit*>(b.Control)) {
            edit->setText(field.AsString());
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(b.Control)) {
            memo->setPlainText(field.AsString());
        } else if (auto* date = qobject_cast<TDateEditN*>(b.Control)) {
            const QDate value = field.AsDate();
            date->SetDate(value == DayZero ? QDate() : value);
        } else if (auto* radio = qobject_cast<TRadioGroup*>(b.Control)) {
            const QString value = field.AsString().trimmed();
            if (!b.Codes.isEmpty()) {
                radio->SetItemIndex(static_cast<int>(b.Codes.indexOf(value)));
            } else {
                bool number = false;
                const int index = value.toInt(&number);
                radio->SetItemIndex(number ? index : -1);
            }
        }
    }
}

void TRegisterForm::SaveColumns(Dataset& dataset) const {
    for (const Bound& b : bound_) {
        Field field = dataset.FieldByName(b.Column);
        if (auto* mask = qobject_cast<TMaskEditW*>(b.Control)) {
            field.SetAsString(mask->Text());
        } else if (auto* edit = qobject_cast<QLineEdit*>(b.Control)) {
            field.SetAsString(edit->text());
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(b.Control)) {
            field.SetAsString(WithoutControlCharacters(memo->toPlainText(), true));
        } else if (auto* date = qobject_cast<TDateEditN*>(b.Control)) {
            field.SetAsDate(date->Date()); // no date is stored as NULL
        } else if (auto* radio = qobject_cast<TRadioGroup*>(b.Control)) {
            const int index = radio->ItemIndex();
            if (b.Codes.isEmpty())
                field.SetAsString(QString::number(index)); // none: "-1", of which the column keeps "-"
            else if (index >= 0 && index < b.Codes.size())
                field.SetAsString(b.Codes[index]);
        }
    }
}

void TRegisterForm::FormCreate() {
    PageControl->setCurrentIndex(0);
}

void TRegisterForm::ExecuteInsert() {
    insert_ = true;
    unconfirmedId_ = 0;
    ReadHeaderListsAfresh(); // what other users have saved since is offered
    ClearControls();
    ForgetTextCuts();
    FocusFirstField();
    exec();
}

void TRegisterForm::ExecuteEdit() {
    insert_ = false;
    // The row as stored now, with its record version: what the editor shows is what its
    // save will be checked against. Only that row is read again; a row deleted meanwhile
    // leaves the grid.
    if (table_.Active() && !table_.IsEmpty() && !table_.RefreshRow()) {
        DM->ShowWarning(DeletedMeanwhileMessage(Item()));
        return;
    }
    LoadControls();
    ReadHeaderListsAfresh(); // what other users have saved since is offered
    ForgetTextCuts();
    FocusFirstField();
    exec();
}

void TRegisterForm::FocusFirstField() {
    // The keyboard starts in the first field of the page shown, not on the page tabs,
    // wherever it was when the editor last closed.
    const QWidget* page = PageControl->currentWidget();
    for (const Bound& b : bound_)
        if (page && page->isAncestorOf(b.Control) && b.Control->isEnabled()) {
            b.Control->setFocus(Qt::OtherFocusReason);
            return;
        }
}

SavedItem TRegisterForm::Item() const {
    return table_.TableName == QLatin1String("FIRMY") ? SavedItem::Firma : SavedItem::Podatnik;
}

void TRegisterForm::ClearControls() {
    LimitToColumns();
    ClearColumns();
    findChild<TRadioGroup*>(QStringLiteral("FRodzajDokum"))->SetItemIndex(1);
}

void TRegisterForm::LoadControls() {
    LimitToColumns();
    LoadColumns(table_);
}

EarlierSave TRegisterForm::ResolveUnconfirmed() {
    if (!insert_ || unconfirmedId_ == 0)
        return EarlierSave::None;
    if (!StoredVersion(Item(), unconfirmedId_))
        return EarlierSave::Absent;
    if (!table_.Locate(QStringLiteral("PodatId"), FieldValue(unconfirmedId_)))
        throw DbError(EarlierSaveUnknownMessage(Item()));
    insert_ = false;
    unconfirmedId_ = 0;
    return EarlierSave::Stored;
}

void TRegisterForm::SaveRecord() {
    // A connection lost since the last action is attached again now, before the register
    // row is put in edit: attaching again reads the registers afresh, which would drop it.
    DM->Baza.EnsureConnected();
    const EarlierSave earlier = ResolveUnconfirmed();
    // The register's order: a row added, or whose name changed, moves to its place.
    const QString orderField = table_.OrderFields.value(0);
    const bool added = insert_ || earlier == EarlierSave::Stored;
    const FieldValue nameBefore =
        added || orderField.isEmpty() ? FieldValue() : table_.FieldByName(orderField).Value();
    if (insert_) {
        const int newId = unconfirmedId_ != 0 ? unconfirmedId_ : NewPodatId();
        table_.Insert();
        table_.FieldByName(u"PODATID").SetAsInteger(newId);
    } else {
        table_.Edit();
    }
    SaveColumns(table_);
    const int id = table_.FieldByName(u"PODATID").AsInteger();
    try {
        table_.Post(); // written and committed in a short transaction of its own
    } catch (const CommitUnknown& e) {
        // The next "Zapisz" finds out: a new row by its id, a row corrected is written again.
        if (insert_)
            unconfirmedId_ = id;
        throw e.Checked();
    } catch (const DbError& e) {
        // The earlier save of this new row may still be held by the server.
        if (unconfirmedId_ != 0 && !ConnectionLost(e))
            throw DbError(EarlierSaveUnknownMessage(Item()));
        // Another user saving, having saved or having deleted this row is told in Polish;
        // nothing was written. Whether the row is still stored decides which.
        RethrowSaveFailure(e, Item(), insert_ ? 0 : id);
    }
    unconfirmedId_ = 0;
    // The saved row read back with its new record version, against which its next change
    // is checked. A row whose place in the order may have changed is shown at its place:
    // the register is read afresh around it, as a search reads it; otherwise the rest of
    // the register stays as it is.
    if (!orderField.isEmpty() && (added || table_.FieldByName(orderField).Value() != nameBefore))
        table_.PlaceCurrentRow();
    else
        table_.RefreshRow();
    record::TellEarlierSave(earlier, Item());
}

void TRegisterForm::PostBtnClick() {
    CommitFocusedInput(this);
    if (!CheckRequired() || !CheckTexts())
        return;
    // What the calls of the save are doing, told if the server stops answering: the id
    // drawn for a new row too.
    const DbActivity doing(QStringLiteral("zapis danych"));
    try {
        SaveRecord();
    } catch (const std::exception& e) {
        // The typed data stay in the editor; the register drops the unfinished change,
        // so that "&Anuluj" leaves it untouched and "&Zapisz" starts again.
        table_.Cancel();
        ShowError(e);
        return;
    }
    accept();
}

TRegisterForm::Group TRegisterForm::AddActivity(QVBoxLayout* page, const QString& activityCaption) {
    Group activity(*this, page, activityCaption, 4);
    activity.Memo(QStringLiteral("FGlownaDzial"), QStringLiteral("Rodzaj przeważającej działalności"),
                  QStringLiteral("GLOWNADZIAL"));
    activity.Mask(QStringLiteral("FKodPKD"), QStringLiteral("Kod PKD"), QStringLiteral("KODPKD"),
                  QStringLiteral("99-99-A;0;_"));
    Group registration(*this, page, QStringLiteral("Dane dotyczące rejestracji"), 4);
    registration.Edit(QStringLiteral("FNazwaOrgRej"), QStringLiteral("Nazwa organu"),
                      QStringLiteral("NAZWAORGREJ"), 0, 2);
    registration.Edit(QStringLiteral("FNazwaRej"), QStringLiteral("Nazwa rejestru"),
                      QStringLiteral("NAZWAREJ"), 0, 2);
    registration.Date(QStringLiteral("FDataRej"), QStringLiteral("Data rejestracji"),
                      QStringLiteral("DATAREJ"));
    registration.Edit(QStringLiteral("FNumerRej"), QStringLiteral("Numer w rejestrze"),
                      QStringLiteral("NUMERREJ"));
    return registration;
}
