/*
 * Shows a modal window with one client's declarations in an upper grid and the attachments of the
 * selected one in a lower grid, and creates, edits, deletes, previews and prints both. The kind in
 * the combo decides which of two queries feeds the upper grid; mainSource_ points at that query
 * and most commands read their row through it. Execute fills the combo through Open, and
 * RefreshList then opens the list, whose events reload the attachments and reset the buttons. The
 * commands gather the keys of a row, look up the matching form edition in a table and call the
 * functions that edition holds. After a declaration is created, the list is opened again first and
 * the new row is located afterwards.
 */
#include "TEwidarFrm.h"

#include "CutNotice.h"
#include "DatasetGrid.h"
#include "ErrorBox.h"
#include "TDrukFrm.h"
#include "TWyborKwartFrm.h"
#include "TWyborMiesFrm.h"
#include "TWyborZalaczFrm.h"
#include "controls/FormInput.h"
#include "core/Amounts.h"
#include "core/DataModule.h"
#include "core/Lookups.h"
#include "platform/DatasetModel.h"
#include "platform/PrinterCanvas.h"
#include "records/CurrentRecords.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <vector>

StartupForm<TEwidarFrm> EwidarFrm;

namespace {

// The kinds offered, in the order of the combo.
constexpr std::array<std::uint8_t, 12> CompanyKinds = {Kind::Cit2, Kind::Pit4,  Kind::Pit8A, Kind::Pit11,
                                                       Kind::Vat7, Kind::VatUE, Kind::Nip2,  Kind::VatR,
                                                       Kind::VatZ, Kind::Pcc1,  Kind::Pcc2,  Kind::Ift1};
// The order here is the order of the combo, and Open selects the first entry. A kind that is also
// in OneOffKinds is read through Ewidar, any other through PityMies with the year from FRok.
constexpr std::array<std::uint8_t, 15> TaxpayerKinds = {
    Kind::Pit4, Kind::Pit5, Kind::Pit5L, Kind::Pit8A, Kind::Pit11, Kind::Pit13, Kind::Vat7, Kind::VatUE,
    Kind::Nip1, Kind::Nip3, Kind::VatR,  Kind::VatZ,  Kind::Pcc1,  Kind::Pcc2,  Kind::Ift1};
// Listed by client and symbol only; every other kind by year and period.
constexpr std::array<std::uint8_t, 10> OneOffKinds = {Kind::Nip1,  Kind::Nip2, Kind::Nip3, Kind::VatR,
                                                      Kind::Pit11, Kind::Pcc1, Kind::Pcc2, Kind::Cit2,
                                                      Kind::Ift1,  Kind::VatZ};

// The columns of the main grid by index.
enum MainColumn { ColOpisDekl, ColOpisWersji, ColDataWpr, ColMies, ColRok, ColDoZaplaty, ColOpisanie };

// Reads a cell of any row, for the calculated columns. A field the query does not have gives an
// empty string, so one column definition can serve queries with different field lists.
QString Text(const Dataset& d, int row, QStringView field) {
    const int i = d.FieldIndex(field);
    return i < 0 ? QString() : d.ValueAt(row, i).AsString();
}

// The calculated columns of all three lists, and the plain ones.
QList<DatasetModel::Column> ListColumns(bool periodic) {
    // The order must follow MainColumn, because the constructor and RefreshList address the
    // columns by those indexes. Without the three period columns the description moves from index
    // 6 to index 3, which is how the attachment grid has it.
    QList<DatasetModel::Column> columns = {
        {QStringLiteral("OpisDekl"), QStringLiteral("Deklaracja"),
         [](const Dataset& d, int row) { return TEwidarFrm::KindNameOfSymbol(Text(d, row, u"SYMBOL")); }},
        {QStringLiteral("OpisWersji"), QStringLiteral("Wersja"),
         [](const Dataset& d, int row) { return TEwidarFrm::EditionText(Text(d, row, u"WERSJA")); },
         Qt::AlignHCenter},
        {QStringLiteral("DATA_WPR"), QStringLiteral("Data utworzenia"), {}, Qt::AlignRight},
    };
    // Only PityMies selects these three fields. The upper grid keeps the columns while Ewidar is
    // shown, and RefreshList hides them then.
    if (periodic) {
        columns.append({QStringLiteral("MIES"), QStringLiteral("Miesiąc")});
        columns.append({QStringLiteral("ROK"), QStringLiteral("Rok")});
        columns.append({QStringLiteral("DOZAPLATY"), QStringLiteral("Do zapłaty"),
                        [](const Dataset& d, int row) {
                            const FieldValue& v = d.ValueAt(row, d.FieldIndex(u"DOZAPLATY"));
                            // A null amount stays a blank cell, so it can be told from an amount
                            // of zero, which is formatted as money.
                            return v.IsNull() ? QString() : FormatMoney(v.AsCurrency());
                        },
                        Qt::AlignRight});
    }
    columns.append({QStringLiteral("Opisanie"), QStringLiteral("Opis"), [](const Dataset& d, int row) {
                        return TEwidarFrm::KindTitleOfSymbol(Text(d, row, u"SYMBOL"));
                    }});
    return columns;
}

// A field of the current row; empty or 0 when the list is closed or has no rows.
FieldValue CurrentValue(const Dataset& d, QStringView field) {
    // FieldIndex answers a negative number for an unknown field, and the current index can be
    // negative too; both are ruled out before ValueAt is called.
    const int i = d.FieldIndex(field);
    if (!d.Active() || d.IsEmpty() || i < 0 || d.CurrentIndex() < 0)
        return {};
    return d.ValueAt(d.CurrentIndex(), i);
}

// The 0 for a missing row matters to the callers: it becomes the main id given to OpenAttachments
// and the year or month in the keys of a declaration that has none.
int IntField(const Dataset& d, QStringView field) {
    return CurrentValue(d, field).AsInteger();
}

QString TextField(const Dataset& d, QStringView field) {
    return CurrentValue(d, field).AsString();
}

// Builds the command buttons of the window. A push button in a dialog is an auto-default button
// unless told otherwise, so without setAutoDefault(false) pressing Enter in the year box or a grid
// could start a command.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// mainSource_ starts at PityMies because the upper grid's model is first built on that query;
// RefreshList later switches both together. Signals are connected only after the widgets are
// filled in, and FormCreate comes last since it needs FRok.
TEwidarFrm::TEwidarFrm(QWidget* parent)
    : QDialog(parent), trEwidar(&DM->Baza), trPityMies(&DM->Baza), trZalacz(&DM->Baza), trUpdate(&DM->Baza),
      Ewidar(&DM->Baza, &trEwidar), PityMies(&DM->Baza, &trPityMies), Zalacz(&DM->Baza, &trZalacz),
      mainSource_(&PityMies) {
    setObjectName(QStringLiteral("EwidarFrm"));
    resize(672, 470);

    // trUpdate is left out on purpose of this loop: the deletes run in it, while the three lists
    // only read.
    for (Transaction* t : {&trEwidar, &trPityMies, &trZalacz})
        t->SetReadOnly(true);
    Ewidar.Name = QStringLiteral("Ewidar");
    Ewidar.SetSQL({QStringLiteral("Select PitId, PodatId, Symbol, Wersja, Data_wpr"),
                   QStringLiteral("From Pity"), QStringLiteral("Where PodatId=:PodatId and Symbol=:Symbol")});
    PityMies.Name = QStringLiteral("PityMies");
    PityMies.SetSQL({QStringLiteral("Select PitId, PodatId, Symbol, Wersja, Rok, Mies, DoZaplaty, Data_Wpr"),
                     QStringLiteral("From Pity"),
                     QStringLiteral("Where PodatId=:PodatId and Symbol=:Symbol and Rok=:Rok"),
                     QStringLiteral("Order by Mies")});
    Zalacz.Name = QStringLiteral("Zalacz");
    Zalacz.SetSQL({QStringLiteral("Select GlPitId, PitId, PodatId, Symbol, Wersja, Data_Wpr"),
                   QStringLiteral("From Pity"), QStringLiteral("Where GlPitId=:GlPitId"),
                   QStringLiteral("Order by PitId")});
    // Every list of the window shows its dates in the one short date format.
    for (Query* list : {&Ewidar, &PityMies, &Zalacz})
        list->SetDisplayFormat(QStringLiteral("DATA_WPR"), QStringLiteral("dd.mm.yyyy"));
    // One statement serves all three lists, since each of them selects PitId from the same table
    // and a row is identified by that key alone.
    const QStringList deleteSql = {QStringLiteral("delete from Pity"), QStringLiteral("where"),
                                   QStringLiteral("PITID = :OLD_PITID")};
    for (auto [update, query] : {std::pair{&upEwidar, &Ewidar}, std::pair{&updPityMies, &PityMies},
                                 std::pair{&updZalacz, &Zalacz}}) {
        // The delete cannot run in the list's own transaction, which is read-only. It goes through
        // trUpdate and is committed at once, so nothing stays pending while the window is open.
        update->SetUpdateTransaction(&trUpdate);
        update->AutoCommit = true;
        update->SetDeleteSQL(deleteSql);
        update->SetDataSet(query);
        query->UpdateObject = update;
    }

    InsertBtn =
        Button(this, "InsertBtn", QStringLiteral("&Dodaj"), QStringLiteral("Utworzenie\nnowej deklaracji"));
    EditBtn = Button(this, "EditBtn", QStringLiteral("&Popraw"),
                     QStringLiteral("Poprawa danych\nzaznaczonej deklaracji"));
    DeleteBtn = Button(this, "DeleteBtn", QStringLiteral("&Usuń"),
                       QStringLiteral("Usunięcie zaznaczonej\ndeklaracji"));
    PreviewBtn = Button(this, "PreviewBtn", QStringLiteral("P&odgląd"),
                        QStringLiteral("Podgląd wydruku\nzaznaczonej deklaracji"));
    PrintBtn = Button(this, "PrintBtn", QStringLiteral("&Nadruk"),
                      QStringLiteral("Wydruk deklaracji na\noryginalnym formularzu"));
    CloseBtn = Button(this, "CloseBtn", QStringLiteral("&Zamknij"), QString());

    auto* kindBox = new QGroupBox(QStringLiteral("Deklaracja"), this);
    FEwidar = new QComboBox(kindBox);
    FEwidar->setObjectName(QStringLiteral("FEwidar"));
    FEwidar->setMaxVisibleItems(15);
    FEwidar->setMinimumContentsLength(12);
    (new QHBoxLayout(kindBox))->addWidget(FEwidar);
    RokBox = new QGroupBox(QStringLiteral("Rok"), this);
    RokBox->setObjectName(QStringLiteral("RokBox"));
    FRok = new QSpinBox(RokBox);
    FRok->setObjectName(QStringLiteral("FRok"));
    FRok->setRange(2000, 3000);
    (new QHBoxLayout(RokBox))->addWidget(FRok);
    // A kind without a year leaves the year's place empty: the window and the buttons beside
    // stay where they are as the kind changes.
    KeepRoomWhenHidden(RokBox);

    auto* top = new QHBoxLayout;
    for (QPushButton* b : {InsertBtn, EditBtn, DeleteBtn, PreviewBtn, PrintBtn})
        top->addWidget(b);
    top->addWidget(kindBox);
    top->addWidget(RokBox);
    top->addStretch();
    top->addWidget(CloseBtn);

    mainModel_ = new DatasetModel(PityMies, ListColumns(true), this);
    MainGrid = NewDatasetGrid(mainModel_, this);
    MainGrid->setObjectName(QStringLiteral("MainGrid"));
    detailModel_ = new DatasetModel(Zalacz, ListColumns(false), this);
    DetailGrid = NewDatasetGrid(detailModel_, this);
    DetailGrid->setObjectName(QStringLiteral("DetailGrid"));
    // Every column at least as wide as its title and a typical value need in the font in
    // use; the month, year and amount columns no wider than that, so that at the window's
    // default width the titles of all columns, "Opis" included, are in view.
    const auto fit = [](QTableView* grid, int column, int width, const QString& sample = QString()) {
        // The width is the largest of three: the width asked for, the sample text with its
        // margins, and the header's own hint. With a focus margin of 2 pixels the cell margins are
        // 2 * (2 + 1) = 6, and 2 more are added, so a sample 70 pixels wide needs 78.
        const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        const int value = sample.isEmpty() ? 0 : grid->fontMetrics().horizontalAdvance(sample) + margin + 2;
        grid->setColumnWidth(column,
                             std::max({width, value, grid->horizontalHeader()->sectionSizeHint(column)}));
    };
    // The period column is titled "Miesiąc" or "Kwartał": wide enough for either.
    mainModel_->SetTitle(ColMies, QStringLiteral("Kwartał"));
    // Measured while the longer period title is set, then used as the least width of the column,
    // so that switching to a quarterly kind does not cut the header.
    const int quarterWidth = MainGrid->horizontalHeader()->sectionSizeHint(ColMies);
    mainModel_->SetTitle(ColMies, QStringLiteral("Miesiąc"));
    fit(MainGrid, ColOpisDekl, 112);
    fit(MainGrid, ColOpisWersji, 80);
    fit(MainGrid, ColDataWpr, 108, QStringLiteral("00-00-0000"));
    fit(MainGrid, ColMies, quarterWidth, QStringLiteral("12"));
    fit(MainGrid, ColRok, 0, QStringLiteral("2006"));
    // The amount due as shown: the largest a declaration can owe, with " zł".
    fit(MainGrid, ColDoZaplaty, 0, FormatMoney(Currency::Max()));
    fit(MainGrid, ColOpisanie, 385);
    // The attachments line up under the declarations.
    for (const int c : {ColOpisDekl, ColOpisWersji, ColDataWpr})
        DetailGrid->setColumnWidth(c, MainGrid->columnWidth(c));
    // Index 3 is the description here, not ColOpisanie, as this grid has no period columns.
    fit(DetailGrid, 3, 482);

    auto* caption = new QLabel(QStringLiteral("Załączniki"), this);
    caption->setFrameStyle(QFrame::Panel | QFrame::Raised);
    DodajZalaczBtn = Button(this, "DodajZalaczBtn", QStringLiteral("Dodaj"),
                            QStringLiteral("Wprowadzenie\nnowego załącznika"));
    PoprawZalaczBtn = Button(this, "PoprawZalaczBtn", QStringLiteral("Popraw"),
                             QStringLiteral("Poprawa danych\nw załączniku"));
    UsunZalaczBtn =
        Button(this, "UsunZalaczBtn", QStringLiteral("Usuń"), QStringLiteral("Usunięcie załącznika"));
    PodgladZalaczBtn = Button(this, "PodgladZalaczBtn", QStringLiteral("Podgląd"),
                              QStringLiteral("Podgląd wydruku\nzałącznika"));
    DrukujZalaczBtn = Button(this, "DrukujZalaczBtn", QStringLiteral("Nadruk"),
                             QStringLiteral("Wydruk załącznika na\noryginalnym formularzu"));
    auto* attachmentButtons = new QHBoxLayout;
    for (QPushButton* b : {DodajZalaczBtn, PoprawZalaczBtn, UsunZalaczBtn, PodgladZalaczBtn, DrukujZalaczBtn})
        attachmentButtons->addWidget(b);
    attachmentButtons->addStretch();

    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(MainGrid, 3);
    layout->addWidget(caption);
    layout->addLayout(attachmentButtons);
    layout->addWidget(DetailGrid, 2);
    layout->addWidget(StatusBar);

    // Each command first takes what was typed into the focused control; an error it
    // raises is shown and the list stays open.
    auto on = [this](QPushButton* button, void (TEwidarFrm::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] {
            Guarded([&] {
                CommitFocusedInput(this);
                (this->*handler)();
            });
        });
    };
    on(InsertBtn, &TEwidarFrm::InsertZalBtn);
    on(EditBtn, &TEwidarFrm::EditBtnClick);
    on(DeleteBtn, &TEwidarFrm::DeleteBtnClick);
    on(PreviewBtn, &TEwidarFrm::PreviewBtnClick);
    on(CloseBtn, &TEwidarFrm::CloseBtnClick);
    on(DodajZalaczBtn, &TEwidarFrm::DodajZalaczBtnClick);
    on(PoprawZalaczBtn, &TEwidarFrm::PoprawZalaczBtnClick);
    on(UsunZalaczBtn, &TEwidarFrm::UsunZalaczBtnClick);
    on(PodgladZalaczBtn, &TEwidarFrm::PodgladZalaczBtnClick);
    // The two print buttons share one handler, which gets the button itself to tell a declaration
    // from an attachment. It takes over the typed input on its own, so these connections do not go
    // through the helper above.
    for (QPushButton* b : {PrintBtn, DrukujZalaczBtn})
        connect(b, &QPushButton::clicked, this, [this, b] { Guarded([&] { PrintBtnClick(b); }); });
    connect(FEwidar, &QComboBox::currentIndexChanged, this, [this] { Guarded([&] { FEwidarChange(); }); });
    connect(FRok, &QSpinBox::valueChanged, this, [this] { Guarded([&] { FRokChange(); }); });
    // Every change of the list shown (opened, moved, a row deleted) reopens the attachments.
    for (Query* q : {&Ewidar, &PityMies})
        q->Subscribe([this, q](DatasetEvent e) {
            // mainSource_ is compared when the event arrives, so the same two subscriptions stay
            // right after each switch of the list. Events of the query not shown are dropped;
            // otherwise they could reload the attachments for the wrong list.
            if (q == mainSource_ && e != DatasetEvent::Fetched)
                MainSourceDataChange();
        });

    FormCreate();
}

// The queries are members and are destroyed before the QWidget base deletes its child widgets.
// Left to that, the grids and models would outlive the data they point to, hence the explicit
// deletes, views before models.
TEwidarFrm::~TEwidarFrm() {
    // The grids go before the queries they show.
    delete MainGrid;
    delete DetailGrid;
    delete mainModel_;
    delete detailModel_;
    currentRecords_.reset();
}

// Runs at the end of the constructor, when FRok is already connected to FRokChange. Without the
// blocker, setting the year would run RefreshList with an empty combo and no client chosen.
void TEwidarFrm::FormCreate() {
    currentRecords_ = std::make_unique<CurrentRecords>();
    const QSignalBlocker quiet(FRok); // nothing is listed before the list is opened
    FRok->setValue(QDate::currentDate().year());
}

// Open must come first: it fills the combo and the lists, and only then is the size worked out and
// the modal loop started.
void TEwidarFrm::Execute(int podatId, bool firma) {
    Open(podatId, firma);
    // Centred at the size it is shown at: a layout wider than the size set widens the
    // window when it is first shown, so the window takes that size first.
    if (QLayout* grid = layout())
        grid->activate();
    // Each dimension grows on its own: with 672 x 470 set and a minimum hint of 700 x 400, the
    // window becomes 700 x 470.
    resize(size().expandedTo(minimumSizeHint()));
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    exec();
}

// Switches the window to another client and can be called again for the next one, as the combo is
// cleared each time. The title is read from DM's Firmy or Podatnik and not looked up by podatId,
// so the caller must have those standing on the same client.
void TEwidarFrm::Open(int podatId, bool firma) {
    podatId_ = podatId;
    firma_ = firma;
    {
        // Clearing the combo and adding the first item both change its current index, and each
        // change would reload the list. With the signals held back, the single RefreshList below
        // does it once, when the combo is complete.
        const QSignalBlocker quiet(FEwidar);
        FEwidar->clear();
        if (firma) {
            setWindowTitle(DM->Firmy.FieldByName(u"NAZWA").AsString().trimmed());
            for (const std::uint8_t kind : CompanyKinds)
                FEwidar->addItem(KindNames[kind]);
        } else {
            setWindowTitle(DM->Podatnik.FieldByName(u"NAZWISKO").AsString().trimmed() + u' ' +
                           DM->Podatnik.FieldByName(u"IMIE1").AsString().trimmed());
            for (const std::uint8_t kind : TaxpayerKinds)
                FEwidar->addItem(KindNames[kind]);
        }
        // The first kind also decides the first list shown: a company starts with Cit2, a one-off
        // kind read through Ewidar; a taxpayer starts with Pit4, read through PityMies for the
        // year in FRok.
        FEwidar->setCurrentIndex(0);
    }
    RefreshList();
}

bool TEwidarFrm::IsOneOff(std::uint8_t kind) const {
    return std::find(OneOffKinds.begin(), OneOffKinds.end(), kind) != OneOffKinds.end();
}

// The combo stores no kind number, so the displayed name is turned back into a kind. The items
// must therefore be exact entries of KindNames.
void TEwidarFrm::SetKindFromCombo() {
    deklInfo_.SetKindByName(FEwidar->currentText());
}

// Loads the upper list for the kind and year now chosen. It ends the running transactions first,
// because a new one is started below for the list and another in OpenAttachments. The selection is
// not kept: callers that want a certain row call LocateDeclaration afterwards.
void TEwidarFrm::RefreshList() {
    for (Transaction* t : {&trEwidar, &trPityMies, &trZalacz})
        if (t->InTransaction())
            t->Commit();
    mainModel_->SetTitle(ColMies, QStringLiteral("Miesiąc"));
    SetKindFromCombo();
    // Remembers the kind the rows on screen belong to, while deklInfo_ is read again from the
    // combo by several commands.
    listedKind_ = deklInfo_.Kind;
    const QString symbol = deklInfo_.KindSymbol();
    if (IsOneOff(listedKind_)) {
        trEwidar.StartTransaction();
        Ewidar.ParamByName(QStringLiteral("PodatId")) = podatId_;
        Ewidar.ParamByName(QStringLiteral("Symbol")) = symbol;
        // Set before Open, so that the events sent during opening pass the check in the
        // subscription and are not taken for those of the hidden list.
        mainSource_ = &Ewidar;
        Ewidar.Open();
        for (const int c : {ColMies, ColRok, ColDoZaplaty})
            MainGrid->setColumnHidden(c, true);
    } else {
        trPityMies.StartTransaction();
        PityMies.ParamByName(QStringLiteral("PodatId")) = podatId_;
        PityMies.ParamByName(QStringLiteral("Rok")) = FRok->value();
        PityMies.ParamByName(QStringLiteral("Symbol")) = symbol;
        mainSource_ = &PityMies;
        PityMies.Open();
        // For this kind MIES holds a quarter from 1 to 4, so the column gets the other title, and
        // the amount column is hidden. The title was set back to months at the top of the method,
        // which undoes this when another kind follows.
        const bool quarterly = listedKind_ == Kind::VatUE;
        MainGrid->setColumnHidden(ColMies, false);
        MainGrid->setColumnHidden(ColRok, false);
        MainGrid->setColumnHidden(ColDoZaplaty, quarterly);
        if (quarterly)
            mainModel_->SetTitle(ColMies, QStringLiteral("Kwartał"));
    }
    // The model still points at the former query until here. The call after it brings attachments
    // and buttons in line with the new list, also when the list has no rows.
    mainModel_->SetSource(*mainSource_);
    MainSourceDataChange();
}

void TEwidarFrm::MainSourceDataChange() {
    // A closed list has no row to follow, so attachments and buttons are left for the call that
    // comes once a list is open.
    if (!mainSource_->Active())
        return;
    OpenAttachments(IntField(*mainSource_, u"PITID"));
    UpdateButtons();
}

// Shows the attachments of one declaration; 0, passed for an empty list, is used as the key like
// any other value. Loading one list can lead here more than once, so the transaction of the
// previous call is ended before a new one starts.
void TEwidarFrm::OpenAttachments(int glPitId) {
    if (trZalacz.InTransaction())
        trZalacz.Commit();
    trZalacz.StartTransaction();
    Zalacz.ParamByName(QStringLiteral("GlPitId")) = glPitId;
    Zalacz.Open();
}

// Sets the buttons from the state of both lists, so it must run after the attachments are opened;
// MainSourceDataChange keeps that order.
void TEwidarFrm::UpdateButtons() {
    const bool rows = mainSource_->Active() && !mainSource_->IsEmpty();
    for (QPushButton* b : {EditBtn, DeleteBtn, PreviewBtn, PrintBtn})
        b->setEnabled(rows);
    SetKindFromCombo();
    RokBox->setVisible(!IsOneOff(deklInfo_.Kind));
    DodajZalaczBtn->setEnabled(deklInfo_.HasAttachments() && rows);
    // Builds on the state just given to DodajZalaczBtn: the commands on an attachment need a kind
    // that has attachments, a declaration in the upper list and at least one row in the lower one.
    const bool attachments = DodajZalaczBtn->isEnabled() && Zalacz.Active() && !Zalacz.IsEmpty();
    for (QPushButton* b : {PoprawZalaczBtn, UsunZalaczBtn, PodgladZalaczBtn, DrukujZalaczBtn})
        b->setEnabled(attachments);
}

int TEwidarFrm::LastMonthInList() const {
    // The list is ordered by month: its last row holds the highest one. Read in place, so
    // the selected row stays where it is.
    if (!PityMies.Active() || PityMies.IsEmpty())
        return 0;
    return PityMies.ValueAt(PityMies.RecordCount() - 1, PityMies.FieldIndex(u"MIES")).AsInteger();
}

QString TEwidarFrm::KindNameOfSymbol(const QString& symbol) {
    TDeklInfo info; // a symbol of no kind reads as the first kind
    info.SetKindBySymbol(symbol);
    return info.KindName();
}

QString TEwidarFrm::KindTitleOfSymbol(const QString& symbol) {
    TDeklInfo info;
    info.SetKindBySymbol(symbol);
    return info.KindTitle();
}

// The stored edition is trimmed before it is bracketed: "3 " is shown as "(3)", and an empty value
// as "()".
QString TEwidarFrm::EditionText(const QString& wersja) {
    return u'(' + wersja.trimmed() + u')';
}

// Searches the list on screen, whichever query that is, so after a save it has to follow
// RefreshList, or the new row is not there to be found.
void TEwidarFrm::LocateDeclaration(int pitId) {
    mainSource_->Locate(QStringLiteral("PitId"), pitId);
}

void TEwidarFrm::LocateAttachment(int pitId) {
    Zalacz.Locate(QStringLiteral("PitId"), pitId);
}

void TEwidarFrm::FEwidarChange() {
    RefreshList();
}

void TEwidarFrm::FRokChange() {
    RefreshList();
}

// The id comes from the list shown, but year and month always from PityMies, the only query that
// selects them. While PityMies is closed they are 0.
DeclarationKeys TEwidarFrm::RowKeys() const {
    DeclarationKeys keys;
    keys.Firma = firma_;
    keys.PodatId = podatId_;
    keys.PitId = IntField(*mainSource_, u"PITID");
    keys.Rok = IntField(PityMies, u"ROK");
    keys.Mies = IntField(PityMies, u"MIES");
    return keys;
}

// Year and month are left unset, as the attachment query does not select them; the link to the
// main declaration is taken from the attachment row itself.
DeclarationKeys TEwidarFrm::AttachmentKeys() const {
    DeclarationKeys keys;
    keys.Firma = firma_;
    keys.PodatId = podatId_;
    keys.GlPitId = IntField(Zalacz, u"GLPITID");
    keys.PitId = IntField(Zalacz, u"PITID");
    return keys;
}

// The command is a pointer to a member of FormEdition, such as Edit or Print, so one lookup serves
// every command and tests the member that belongs to it. The edition and year stored with the row
// are used, not the year in FRok.
const FormEdition* TEwidarFrm::DeclarationEdition(EditionMatch FormEdition::*command) {
    SetKindFromCombo();
    return FindEdition(deklInfo_.Kind, command, TextField(*mainSource_, u"WERSJA"),
                       IntField(PityMies, u"ROK"));
}

// The kind comes from the attachment's own symbol, since the combo names the kind of the main
// declaration. The year is passed as 0 because these rows carry none.
const FormEdition* TEwidarFrm::AttachmentEdition(EditionMatch FormEdition::*command) const {
    TDeklInfo info;
    info.SetKindBySymbol(TextField(Zalacz, u"SYMBOL"));
    return FindEdition(info.Kind, command, TextField(Zalacz, u"WERSJA"), 0);
}

void TEwidarFrm::NotAvailable(const FormEdition& row) {
    DM->ShowWarning(
        QStringLiteral("Formularz %1 nie jest jeszcze dostępny w tej wersji programu.").arg(row.Title()));
}

// Answers true only when the screen was opened and accepted. An unknown edition is passed over
// silently, a known one without a screen gives a warning, and both count as not saved, so callers
// leave their lists alone.
bool TEwidarFrm::OpenScreen(const FormEdition* row, const DeclarationKeys& keys) {
    if (row == nullptr)
        return false; // an edition the program does not know: nothing to open
    if (!row->Open) {
        NotAvailable(*row);
        return false;
    }
    return row->Open(this, keys) == QDialog::Accepted;
}

// Creates a declaration. The kind and symbol are copied first, because deklInfo_ is shared and is
// set again from the combo by other methods, RefreshList among them.
void TEwidarFrm::InsertZalBtn() {
    SetKindFromCombo();
    const std::uint8_t kind = deklInfo_.Kind;
    const QString symbol = deklInfo_.KindSymbol();
    DeclarationKeys keys;
    keys.Firma = firma_;
    keys.PodatId = podatId_;
    if (IsOneOff(kind)) {
        // The year only helps to choose the edition here; it is not put into the keys, as a
        // one-off kind has no period.
        if (!OpenScreen(FindEdition(kind, &FormEdition::New, {}, FRok->value()), keys))
            return;
        // The screen reports only that it was accepted, not the id it saved, so the new row is
        // taken to be the one with the highest PitId of this client and symbol.
        const int id = MaxPitIdBySymbol(podatId_, symbol);
        RefreshList();
        LocateDeclaration(id);
        return;
    }
    int period = 0;
    if (kind == Kind::VatUE) {
        TWyborKwartFrm chooser(this);
        // Proposes the quarter after the last one listed, held at 4: after 2 it offers 3, after 4
        // it offers 4 again.
        chooser.SetQuarter(std::min(LastQuarterInList() + 1, 4));
        if (chooser.exec() == QDialog::Accepted)
            period = chooser.GetQuarter();
    } else {
        TWyborMiesFrm chooser(this);
        // An empty list counts as month 0, so January is proposed; after month 5 comes 6, and
        // after 12 it stays at 12.
        chooser.SetMonth(std::min(LastMonthInList() + 1, 12));
        if (chooser.exec() == QDialog::Accepted)
            period = chooser.GetMonth();
    }
    // The period is still 0 when the chooser was cancelled.
    if (period < 1)
        return;
    keys.Rok = FRok->value();
    keys.Mies = period;
    SetKindFromCombo();
    if (!OpenScreen(FindEdition(kind, &FormEdition::New, {}, keys.Rok), keys))
        return;
    const int id = MaxPitIdBySymbolYear(podatId_, symbol, keys.Rok);
    RefreshList();
    LocateDeclaration(id);
}

void TEwidarFrm::EditBtnClick() {
    // Taken before the screen opens, because the id is needed again after RefreshList has replaced
    // the rows.
    const DeclarationKeys keys = RowKeys();
    // Only the list by year and period is loaded again after an accepted edit; for a one-off kind
    // the method ends here.
    if (!OpenScreen(DeclarationEdition(&FormEdition::Edit), keys) || mainSource_ != &PityMies)
        return;
    RefreshList();
    LocateDeclaration(keys.PitId);
}

// Shared by both grids: asks, deletes the current row of the given query and resets the buttons. A
// refusal changes nothing.
void TEwidarFrm::DeleteCurrent(Query& query, const QString& question) {
    if (!DM->Confirm(question))
        return;
    // The destructor does the work, so the buttons are reset on return and also when Delete
    // throws, before the error reaches the caller.
    struct Update {
        TEwidarFrm* form;
        ~Update() { form->UpdateButtons(); }
    } update{this}; // also when the delete fails
    query.Delete();
}

void TEwidarFrm::DeleteBtnClick() {
    // Only the header row goes; the values and attachments stay in the database.
    DeleteCurrent(*mainSource_, QStringLiteral("Usunąć zaznaczony formularz ") +
                                    KindNameOfSymbol(TextField(*mainSource_, u"SYMBOL")) +
                                    QStringLiteral(" z wykazu?"));
}

void TEwidarFrm::DodajZalaczBtnClick() {
    // Kept in a variable as it is needed three times: as the parent in the keys, to find the
    // newest attachment and to reload the lower list.
    const int mainId = IntField(*mainSource_, u"PITID");
    DeclarationKeys keys;
    keys.Firma = firma_;
    keys.PodatId = podatId_;
    keys.GlPitId = mainId;
    bool saved = false;
    if (listedKind_ == Kind::VatR) {
        // A VAT-R has at most one VAT-R/UE.
        if (Zalacz.Active() && !Zalacz.IsEmpty()) {
            DM->ShowWarning(QStringLiteral("Nie można utworzyć kolejnej deklaracji VAT-R/UE. "));
            return;
        }
        saved = OpenScreen(FindEdition(Kind::VatRUE, &FormEdition::Edit, {}, 0), keys);
    } else {
        // Only Ewidar is asked for the edition. For a main declaration listed by year and period
        // the text stays empty when Ewidar is closed, and the chooser and the lookup get that
        // empty edition.
        const QString mainEdition = Ewidar.Active() ? TextField(Ewidar, u"WERSJA") : QString();
        TWyborZalaczFrm chooser(this);
        if (chooser.Execute(listedKind_, EditionNumber(mainEdition)) != QDialog::Accepted)
            return;
        // A new attachment takes the edition of its main declaration.
        saved = OpenScreen(FindEdition(chooser.Zalacznik, &FormEdition::Edit, mainEdition, 0), keys);
    }
    if (!saved)
        return;
    // As with a new declaration, the saved row is found by its highest id, here among the
    // attachments of this declaration. Only the lower list is loaded again, so the selection above
    // stays.
    const int newest = MaxAttachmentPitId(mainId);
    OpenAttachments(mainId);
    LocateAttachment(newest);
    UpdateButtons();
}

void TEwidarFrm::PoprawZalaczBtnClick() {
    OpenScreen(AttachmentEdition(&FormEdition::Edit), AttachmentKeys());
}

void TEwidarFrm::UsunZalaczBtnClick() {
    DeleteCurrent(Zalacz, QStringLiteral("Usunąć ") + KindNameOfSymbol(TextField(Zalacz, u"SYMBOL")) +
                              QStringLiteral(" z wykazu?"));
}

// Shows the pages of a declaration or an attachment on screen. The order matters: the record is
// loaded before the cuts are worked out and the pages drawn, since both depend on its values.
void TEwidarFrm::Preview(const FormEdition* row, const DeclarationKeys& keys) {
    if (row == nullptr)
        return; // an edition the program does not preview
    if (row->ReportPagesOf == nullptr) {
        NotAvailable(*row);
        return;
    }
    // The pages read the current record when they are drawn; they go when the preview
    // is closed.
    const ReportPages pages = row->ReportPagesOf();
    row->LoadCurrent(keys);
    // The values the pages cannot show whole, or the declaration holds cut, are named
    // before the pages are shown.
    TellCuts(ReportPageCuts(pages), row->RegisterCuts());
    PreviewPages(KindNames[row->Kind], pages);
}

// Prints on the original form. All questions, about pages, copies and an existing file, come
// before the record is loaded and the print document is created, so a refusal at any of them
// leaves nothing begun.
void TEwidarFrm::Print(const FormEdition* row, const DeclarationKeys& keys) {
    if (row == nullptr)
        return; // an edition the program does not print
    if (row->PrintPages.empty()) {
        NotAvailable(*row);
        return;
    }
    // A PDF file chosen in the dialog serves this command only.
    const FileTargetGuard fileTarget(CurrentPrinter());
    std::array<bool, 4> pages{};
    int copies = 1;
    bool collate = false;
    QString overwriteAccepted;
    {
        // The block ends the dialog's life before printing starts, which is why its answers are
        // copied into variables declared outside.
        TDrukFrm dialog(this);
        if (dialog.Execute(row->Kind) != QDialog::Accepted)
            return;
        pages = dialog.Strony;
        copies = dialog.Kopie;
        // With a single copy both orders give the same sheets, so sorting counts only from two
        // copies up.
        collate = dialog.Sortuj && copies > 1;
        overwriteAccepted = dialog.OverwriteAccepted;
    }
    // The dialog has flags for four pages, so no more than four are taken from the edition, and
    // with fewer the surplus flags are ignored. No chosen page among those that exist ends the
    // command.
    const int count = std::min(static_cast<int>(row->PrintPages.size()), 4);
    if (std::none_of(pages.begin(), pages.begin() + count, [](bool b) { return b; }))
        return;
    // Read after the dialog, because the user can change the printer or choose a PDF file there.
    const PrintTarget target = TargetOf(CurrentPrinter());
    // Asks only for a file that exists and was not already agreed to. The agreement is tied to the
    // name: if another file was chosen afterwards, the question comes again.
    if (target.Type == PrintTarget::Kind::File && target.Name != overwriteAccepted &&
        QFileInfo::exists(target.Name) &&
        !DM->Confirm(QStringLiteral("Plik %1 już istnieje.\rCzy zastąpić go nowym wydrukiem?")
                         .arg(QDir::toNativeSeparators(target.Name))))
        return;
    row->LoadCurrent(keys);
    // The values the sheets chosen cannot show whole, or the declaration holds cut, are
    // named before the first one prints.
    std::vector<PagePrint> chosen;
    // Collects the same sheets the loops below print, so that the warning names cuts on those
    // pages only.
    for (int i = 0; i < count; ++i)
        if (count == 1 || pages[std::size_t(i)])
            chosen.push_back(row->PrintPages[std::size_t(i)]);
    TellCuts(OverprintCuts(chosen), row->RegisterCuts());
    // Each routine prints one sheet as a job of its own: whole sets one after the other
    // when collated, otherwise every copy of a page before the next page. A PDF file keeps
    // them all, in this order, as one document written when the last sheet is done.
    PrintDocument document(CurrentPrinter(), KindNames[row->Kind]);
    // Pages are numbered from 0 here, in step with the flags. For pages 1 and 3 in two copies, the
    // collated order is 1, 3, 1, 3 and the other 1, 1, 3, 3.
    const auto page = [&](int i) { row->PrintPages[std::size_t(i)](); };
    if (count == 1) {
        for (int c = 0; c < copies; ++c)
            page(0);
    } else if (collate) {
        for (int c = 0; c < copies; ++c)
            for (int i = 0; i < count; ++i)
                if (pages[std::size_t(i)])
                    page(i);
    } else {
        for (int i = 0; i < count; ++i)
            if (pages[std::size_t(i)])
                for (int c = 0; c < copies; ++c)
                    page(i);
    }
    // Reached only when every sheet has been printed; an error thrown by a page routine leaves the
    // method before this call.
    document.Commit();
}

void TEwidarFrm::PreviewBtnClick() {
    Preview(DeclarationEdition(&FormEdition::Preview), RowKeys());
}

void TEwidarFrm::PodgladZalaczBtnClick() {
    Preview(AttachmentEdition(&FormEdition::Preview), AttachmentKeys());
}

// Input is committed before the keys are read: a year just typed into FRok can reload the list and
// so change the current row.
void TEwidarFrm::PrintBtnClick(QObject* sender) {
    CommitFocusedInput(this);
    if (sender == DrukujZalaczBtn)
        Print(AttachmentEdition(&FormEdition::Print), AttachmentKeys());
    else
        Print(DeclarationEdition(&FormEdition::Print), RowKeys());
}

void TEwidarFrm::CloseBtnClick() {
    close();
}
