#pragma once

// The shared frame of the two register editors: pages of labelled controls, each bound
// to one column of its register, with "&Zapisz" and "&Anuluj" beside them. The controls
// are cleared, loaded from the current row and written back into it in the order in
// which they were added. Showing the editor, saving and the handling of a failed save
// are the same for both registers and live here. A text pasted or dropped into a field
// and cut to the field's length is told on the status line under the pages, one line per
// field, until that field is edited again or the editor is opened afresh.

#include "FieldGrid.h"
#include "core/Messages.h"
#include "records/SaveOutcome.h"

#include <QDialog>
#include <QStringList>
#include <map>
#include <vector>

class Dataset;
class Table;
class Transaction;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TDateEditN;
class TMaskEditW;
class TRadioGroup;

class TRegisterForm : public QDialog {
    Q_OBJECT
public:
    QTabWidget* PageControl;
    QPushButton* PostBtn;
    QPushButton* CancelBtn;
    // The texts cut to their fields, in the fields' order ("Nazwa pełna - tekst skrócony
    // do 100 znaków"); hidden while none is.
    QLabel* StatusLbl;

    // True while the editor adds a new row, false while it corrects the current one.
    bool InsertMode() const { return insert_; }

    // Shows the editor empty; "&Zapisz" adds the row.
    void ExecuteInsert();
    // Shows the editor on the register's current row, read again as stored now; "&Zapisz"
    // rewrites it. A row another user has deleted meanwhile is told instead.
    void ExecuteEdit();
    // Every control empty; the kind of accounting records on its second item.
    void ClearControls();
    void LoadControls();
    // Writes the controls into the register: a new row with an id from the shared
    // sequence, or the current row; commits and stands on the row, at its place in the
    // register's order.
    void SaveRecord();
    // "&Zapisz": the focused control's text first, the editor's own checks, every text
    // against the database's code page, the save; on
    // an error its text is shown, the register drops the unfinished change and the editor
    // stays open with the input.
    void PostBtnClick();

protected:
    TRegisterForm(const QString& name, const QString& caption, Table& table, Transaction& transaction,
                  QWidget* parent);

    // Once the pages are built: the first page shown.
    void FormCreate();
    // What must be filled in before a save; true when the row may be saved.
    virtual bool CheckRequired() { return true; }

    // A framed group of fields bound to register columns.
    class Group : public TFieldGrid {
    public:
        Group(TRegisterForm& form, QVBoxLayout* page, const QString& caption, int columns);
        // A one-line edit that drops control characters; at most maxLength characters when
        // given, and never more than its column holds. A message names it `field`, or by
        // its label when none is given.
        QLineEdit* Edit(const QString& name, const QString& label, const QString& column, int maxLength = 0,
                        int span = 1, const QString& field = QString());
        TMaskEditW* Mask(const QString& name, const QString& label, const QString& column,
                         const QString& mask);
        TDateEditN* Date(const QString& name, const QString& label, const QString& column);
        // A memo that keeps its line breaks and drops other control characters; a message
        // names it by its label.
        QPlainTextEdit* Memo(const QString& name, const QString& label, const QString& column);
        // A radio group spanning the row. Without codes the column holds the chosen index
        // as a decimal digit; with codes it holds the chosen item's code, and no choice
        // leaves the column as it was.
        TRadioGroup* Radio(const QString& name, const QString& caption, const QStringList& items,
                           const QString& column, int columns = 1, const QStringList& codes = {});

    private:
        TRegisterForm& form_;
    };

    // A page of the page control; its groups stack from the top.
    QVBoxLayout* AddPage(const QString& caption);
    // The twelve edits of an address (country to fax), named prefix + "Kraj" ... and bound
    // to columnPrefix + "KRAJ" ...
    Group AddAddress(QVBoxLayout* page, const QString& caption, const QString& prefix,
                     const QString& columnPrefix);
    // The four bank accounts, each of a bank name, an account number and a holder.
    void AddAccounts(QVBoxLayout* page);

    // Every text edit holds at most what its column of the register holds.
    void LimitToColumns();
    // Every text can be stored in the database's code page; otherwise the refusal naming
    // the field is shown, the field is focused and the answer is false.
    bool CheckTexts() const;
    // Every edit, masked edit, memo and date empty, every radio group without a choice.
    void ClearColumns();
    void LoadColumns(Dataset& dataset);
    void SaveColumns(Dataset& dataset) const;
    // The page "Działalność gospodarcza": the group of the activity (memo and PKD code)
    // under its caption and the group of the registration, which is returned.
    Group AddActivity(QVBoxLayout* page, const QString& activityCaption);
    // The items of the radio group "Rodzaj prowadzonej dokumentacji rachunkowej".
    static const QStringList RodzajDokum;

private:
    // Which register this editor writes, as the messages name it.
    SavedItem Item() const;
    // The focus on the first field of the page shown, for the editor's opening.
    void FocusFirstField();
    // The text of the field was cut to `length` characters / edited by the user since.
    void NoteTextCut(const QWidget* control, int length);
    void ForgetTextCut(const QWidget* control);
    // Every cut forgotten, for the editor's opening.
    void ForgetTextCuts();
    void ShowTextCuts();

    // Where a new row's save was cut off once its commit was sent (unconfirmedId_: the id
    // it was inserted under), what became of it, found out before the next save writes:
    // stored, the editor goes on with that row as its own (no longer adding one); absent,
    // the row is added under the same id, so it can never be stored twice.
    EarlierSave ResolveUnconfirmed();

    Table& table_;
    Transaction& transaction_;
    bool insert_ = false;
    int unconfirmedId_ = 0;

    struct Bound {
        QWidget* Control;
        QString Column;
        QStringList Codes;
        QString Field; // the name a message gives it
    };
    void Bind(QWidget* control, const QString& column, const QStringList& codes = {},
              const QString& field = QString());
    std::vector<Bound> bound_;
    std::map<const QWidget*, int> cuts_; // the length each field's text was cut to
};
