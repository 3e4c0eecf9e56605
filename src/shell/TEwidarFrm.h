#pragma once

// The declarations list: the declarations of one client (a taxpayer or a company) of the
// kind chosen in the combo, for periodic kinds of the year chosen beside it, and the
// attachments of the selected declaration. Every declaration is created, reopened,
// deleted, previewed and overprinted from here; which screen, record, pages and routines
// serve a kind and edition is the table of DeclarationForms.h. One list exists for the
// whole run, so the year chosen in it is kept from one opening to the next; it owns the
// current records that the previews and overprints load.

#include "StartupForm.h"
#include "core/Kinds.h"
#include "platform/IBUpdateSQLW.h"
#include "platform/Query.h"
#include "platform/Transaction.h"

#include <QDialog>
#include <memory>

#ifndef Q_MOC_RUN
#include "DeclarationForms.h"
#endif

class CurrentRecords;
class DatasetModel;
class QComboBox;
class QGroupBox;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QTableView;

class TEwidarFrm : public QDialog {
    Q_OBJECT
public:
    explicit TEwidarFrm(QWidget* parent = nullptr);
    ~TEwidarFrm() override;

    // Opens the list for one client and returns when it is closed. The client's row must
    // be the current row of its register: the caption comes from it.
    void Execute(int podatId, bool firma);
    // What Execute does before the window is shown: the client, the kinds offered, the
    // first kind listed.
    void Open(int podatId, bool firma);

    // Reads the list again for the kind and (periodic kinds) the year chosen.
    void RefreshList();
    void UpdateButtons();
    // The month (or quarter) of the last row of the periodic list; 0 when it is empty.
    int LastMonthInList() const;
    int LastQuarterInList() const { return LastMonthInList(); }
    static QString KindNameOfSymbol(const QString& symbol);
    static QString KindTitleOfSymbol(const QString& symbol);
    // "(" + the edition without surrounding blanks + ")".
    static QString EditionText(const QString& wersja);
    void LocateDeclaration(int pitId);
    void LocateAttachment(int pitId);
    void OpenAttachments(int glPitId);

    // The commands.
    void InsertZalBtn();
    void EditBtnClick();
    void DeleteBtnClick();
    void PreviewBtnClick();
    void PrintBtnClick(QObject* sender);
    void DodajZalaczBtnClick();
    void PoprawZalaczBtnClick();
    void UsunZalaczBtnClick();
    void PodgladZalaczBtnClick();
    void CloseBtnClick();

    int PodatId() const { return podatId_; }
    bool Firma() const { return firma_; }
    std::uint8_t ListedKind() const { return listedKind_; }
    // The query the main grid shows.
    Query& MainSource() const { return *mainSource_; }

    QPushButton* InsertBtn;
    QPushButton* EditBtn;
    QPushButton* DeleteBtn;
    QPushButton* PreviewBtn;
    QPushButton* PrintBtn;
    QPushButton* CloseBtn;
    QComboBox* FEwidar;
    QGroupBox* RokBox;
    QSpinBox* FRok;
    QTableView* MainGrid;
    QTableView* DetailGrid;
    QPushButton* DodajZalaczBtn;
    QPushButton* PoprawZalaczBtn;
    QPushButton* UsunZalaczBtn;
    QPushButton* PodgladZalaczBtn;
    QPushButton* DrukujZalaczBtn;
    QStatusBar* StatusBar;

    // Each query reads in a transaction of its own, started when the list opens it and
    // committed by the next refresh; deletions run through the update objects in trUpdate.
    Transaction trEwidar, trPityMies, trZalacz, trUpdate;
    Query Ewidar;   // one-off kinds: by client and symbol
    Query PityMies; // periodic kinds: by client, symbol and year, by month
    Query Zalacz;   // the attachments of the selected declaration
    TIBUpdateSQLW upEwidar, updPityMies, updZalacz;

private:
    void FormCreate();
    void MainSourceDataChange();
    void FEwidarChange();
    void FRokChange();
    void SetKindFromCombo();
    bool IsOneOff(std::uint8_t kind) const;
    // The keys of the selected row of the main list.
    DeclarationKeys RowKeys() const;
    DeclarationKeys AttachmentKeys() const;
    // The row of the forms table that serves the command for the selected declaration (of
    // the kind in the combo), or for the selected attachment (of its own kind).
    const FormEdition* DeclarationEdition(EditionMatch FormEdition::*command);
    const FormEdition* AttachmentEdition(EditionMatch FormEdition::*command) const;
    // Opens the row's screen; true when the user saved. A row without its screen warns.
    bool OpenScreen(const FormEdition* row, const DeclarationKeys& keys);
    void Preview(const FormEdition* row, const DeclarationKeys& keys);
    void Print(const FormEdition* row, const DeclarationKeys& keys);
    void NotAvailable(const FormEdition& row);
    void DeleteCurrent(Query& query, const QString& question);

    int podatId_ = 0;
    bool firma_ = false;
    TDeklInfo deklInfo_;
    std::uint8_t listedKind_ = 0;
    Query* mainSource_;
    DatasetModel* mainModel_;
    DatasetModel* detailModel_;
    std::unique_ptr<CurrentRecords> currentRecords_;
};

extern StartupForm<TEwidarFrm> EwidarFrm;
