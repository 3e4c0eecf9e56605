#include "TMainForm.h"

#include "DatasetGrid.h"
#include "ErrorBox.h"
#include "ProgramIcon.h"
#include "TAboutBox.h"
#include "TBiuroFrm.h"
#include "TCienFrm.h"
#include "TEwidarFrm.h"
#include "TFirmaFrm.h"
#include "TFontForm.h"
#include "TPodatnikFrm.h"
#include "controls/FormInput.h"
#include "core/DataModule.h"
#include "core/PrintSettings.h"
#include "core/WindowPlacement.h"
#include "platform/DatasetModel.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

TMainForm* MainForm = nullptr;

// Qt's raster engine hands a fill of many lines that is not one plain colour (a scroll bar's
// groove, a long gradient) to a thread pool in parts and waits for them: for the fills of
// this program's windows the hand-off costs more than the fill, and on a busy machine the
// wait is for the scheduler, within a keystroke. A Qt that keeps a pool of its own for it
// (6.6 on) leaves the fills on the painting thread when QT_NO_GUI_THREADPOOL is set before
// its first fill; a user who set it keeps the value.
void KeepFillsOnThePaintingThread() {
    if (!qEnvironmentVariableIsSet("QT_NO_GUI_THREADPOOL"))
        qputenv("QT_NO_GUI_THREADPOOL", "1");
}

TMainForm::TMainForm(QWidget* parent, bool registersNow) : QMainWindow(parent) {
    // An older Qt hands the fills to the global pool, which this program uses for nothing
    // else and cannot turn off: its threads are kept once started, so that a fill after an
    // idle minute does not start them again. Before the first paint.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Ewidar 3.0"));
    // The first window of the run: the program's icon, for it and every window after it.
    // Its largest size (a quarter of a megabyte handed to the window system with each
    // window) is added once the window has first been painted.
    QApplication::setWindowIcon(ProgramIcon(48));

    auto button = [this](const char* name, const QString& caption, const QString& hint) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        if (!hint.isEmpty())
            b->setToolTip(hint);
        b->setAutoDefault(false);
        return b;
    };
    InsertBtn =
        button("InsertBtn", QStringLiteral("&Dodaj"), QStringLiteral("Wprowadzenie\nnowego podatnika"));
    EditBtn = button("EditBtn", QStringLiteral("&Popraw"), QStringLiteral("Poprawa danych\npodatnika"));
    DeleteBtn = button("DeleteBtn", QStringLiteral("&Usuń"), QStringLiteral("Usunięcie podatnika"));
    EwidarBtn = button("EwidarBtn", QStringLiteral("Deklaracje"),
                       QStringLiteral("Przeglądanie, poprawa i wydruk\ndeklaracji aktualnego podatnika"));
    CloseBtn = button("CloseBtn", QStringLiteral("&Zakończ"), QString());
    auto* top = new QHBoxLayout;
    for (QPushButton* b : {InsertBtn, EditBtn, DeleteBtn, EwidarBtn})
        top->addWidget(b);
    top->addStretch();
    top->addWidget(CloseBtn);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabPodat = new QWidget;
    TabPodat->setObjectName(QStringLiteral("TabPodat"));
    TabFirma = new QWidget;
    TabFirma->setObjectName(QStringLiteral("TabFirma"));
    GridPodat = Grid(podatModel_, {{QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko")},
                                   {QStringLiteral("IMIE1"), QStringLiteral("Imię")},
                                   {QStringLiteral("NIP"), QStringLiteral("NIP")}});
    GridPodat->setObjectName(QStringLiteral("GridPodat"));
    GridFirma = Grid(firmaModel_, {{QStringLiteral("NAZWA"), QStringLiteral("Nazwa")},
                                   {QStringLiteral("NIP"), QStringLiteral("NIP")}});
    GridFirma->setObjectName(QStringLiteral("GridFirma"));
    for (auto [tab, grid] : {std::pair{TabPodat, GridPodat}, std::pair{TabFirma, GridFirma}}) {
        auto* layout = new QVBoxLayout(tab);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(grid);
    }
    PageControl1->addTab(TabPodat, QStringLiteral("Podatnicy indywidualni"));
    PageControl1->addTab(TabFirma, QStringLiteral("Firmy"));

    EdSzukaj = new QLineEdit(this);
    EdSzukaj->setObjectName(QStringLiteral("EdSzukaj"));
    auto* label = new QLabel(QStringLiteral("&Nazwisko / Nazwa"), this);
    label->setBuddy(EdSzukaj);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(label);
    bottom->addWidget(EdSzukaj, 1);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(top);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(bottom);
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));

    auto action = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    QMenu* system = menuBar()->addMenu(QStringLiteral("System"));
    BiuroMnu = action(system, "BiuroMnu", QStringLiteral("&Dane biura podatkowego"));
    system->addSeparator();
    ZakonczMnu = action(system, "ZakonczMnu", QStringLiteral("Zakończ"));
    QMenu* options = menuBar()->addMenu(QStringLiteral("Opcje"));
    CzcionkaMnu = action(options, "CzcionkaMnu", QStringLiteral("Czcionka"));
    CienMnu = action(options, "CienMnu", QStringLiteral("Cieniowanie"));
    QMenu* info = menuBar()->addMenu(QStringLiteral("Informacje"));
    Oprogramie1 = action(info, "Oprogramie1", QStringLiteral("O programie"));

    // Each command first takes what was typed into the focused control.
    auto on = [this](auto* sender, auto signal, void (TMainForm::*handler)()) {
        connect(sender, signal, this, [this, handler] {
            Guarded([&] {
                CommitFocusedInput(this);
                (this->*handler)();
            });
        });
    };
    on(InsertBtn, &QPushButton::clicked, &TMainForm::InsertBtnClick);
    on(EditBtn, &QPushButton::clicked, &TMainForm::EditBtnClick);
    on(DeleteBtn, &QPushButton::clicked, &TMainForm::DeleteBtnClick);
    on(EwidarBtn, &QPushButton::clicked, &TMainForm::EwidarBtnClick);
    on(CloseBtn, &QPushButton::clicked, &TMainForm::CloseBtnClick);
    on(BiuroMnu, &QAction::triggered, &TMainForm::BiuroMnuClick);
    on(ZakonczMnu, &QAction::triggered, &TMainForm::ZakonczMnuClick);
    on(CzcionkaMnu, &QAction::triggered, &TMainForm::CzcionkaMnuClick);
    on(CienMnu, &QAction::triggered, &TMainForm::CienMnuClick);
    on(Oprogramie1, &QAction::triggered, &TMainForm::Oprogramie1Click);
    connect(EdSzukaj, &QLineEdit::textChanged, this,
            [this](const QString& text) { Guarded([&] { EdSzukajChange(text); }); });
    connect(PageControl1, &QTabWidget::currentChanged, this, &TMainForm::PageControl1Change);

    if (registersNow)
        ShowRegisters();
    FormCreate();
}

TMainForm::~TMainForm() {
    if (iconReader_.joinable())
        iconReader_.join(); // its icon, posted to this window, goes with it
    FormDestroy();
}

void TMainForm::ShowRegisters() {
    ShowTaxpayers();
    ShowCompanies();
}

void TMainForm::ShowTaxpayers() {
    podatModel_->SetSource(DM->Podatnik);
}

void TMainForm::ShowCompanies() {
    firmaModel_->SetSource(DM->Firmy);
}

void TMainForm::AfterFirstPaint(std::function<void()> then) {
    afterFirstPaint_ = std::move(then);
    QTimer::singleShot(1000, this, [this] { FirstPaintDone(); });
}

void TMainForm::FirstPaintDone() {
    if (!wholeIcon_) {
        wholeIcon_ = true;
        // Decoding the sizes takes a few milliseconds: off the windows' thread, so that the
        // first keystrokes after the first paint do not wait for it.
        iconReader_ = std::thread([this] {
            QMetaObject::invokeMethod(
                this, [images = ProgramIconImages()] { QApplication::setWindowIcon(ProgramIconOf(images)); },
                Qt::QueuedConnection);
        });
    }
    if (std::function<void()> then = std::exchange(afterFirstPaint_, nullptr))
        then();
}

QTableView* TMainForm::Grid(DatasetModel*& model, const QList<QPair<QString, QString>>& columns) {
    QList<DatasetModel::Column> modelColumns;
    for (const auto& [field, title] : columns)
        modelColumns.append({field, title});
    // Until ShowRegisters the grid stands on no rows at all.
    static MemTable noRows({});
    model = new DatasetModel(noRows, modelColumns, this);
    QTableView* grid = NewDatasetGrid(model);
    grid->setColumnWidth(0, 220);
    return grid;
}

QString TMainForm::SettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Varnok/Ewidar/Ewidar.ini");
}

void TMainForm::LoadSettings() {
    const IniFile ini(SettingsPath());
    const int top = ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Top"), 70);
    const int left = ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Left"), 30);
    const QSize size(ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Width"), 726),
                     ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Height"), 450));
    // Brought onto the screen: a file edited by hand or written on a larger screen must
    // not put the window out of reach, and a size no window can have is the standard one.
    const QRect placed =
        OnScreen(QPoint(left, top), PossibleSize(size, QSize(726, 450)), AvailableArea(QPoint(left, top)));
    move(placed.topLeft());
    resize(placed.size());
    PrintShading = ini.ReadBool(QStringLiteral("Config"), QStringLiteral("Cien"), false);
    PrintFontSize = ValidPrintFontSize(ini.ReadInteger(QStringLiteral("Font"), QStringLiteral("Size"), 11));
    PrintFontName = ValidPrintFontName(
        ini.ReadString(QStringLiteral("Font"), QStringLiteral("Name"), QStringLiteral("Arial")));
}

void TMainForm::SaveSettings() const {
    const QString path = SettingsPath();
    if (!MakeUserSettingsPrivate(path))
        return; // a file the user made read-only keeps what it holds
    IniFile ini(path);
    ini.WriteInteger(QStringLiteral("Form"), QStringLiteral("Top"), y());
    ini.WriteInteger(QStringLiteral("Form"), QStringLiteral("Left"), x());
    ini.WriteInteger(QStringLiteral("Form"), QStringLiteral("Width"), width());
    ini.WriteInteger(QStringLiteral("Form"), QStringLiteral("Height"), height());
    ini.WriteBool(QStringLiteral("Config"), QStringLiteral("Cien"), PrintShading);
    ini.WriteInteger(QStringLiteral("Font"), QStringLiteral("Size"), PrintFontSize);
    ini.WriteString(QStringLiteral("Font"), QStringLiteral("Name"), PrintFontName);
    ini.UpdateFile();
}

void TMainForm::FormCreate() {
    LoadSettings();
    PageControl1->setCurrentWidget(TabPodat);
}

void TMainForm::FormDestroy() {
    SaveSettings();
}

bool TMainForm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    if (e->type() == QEvent::Paint && !firstPaintSeen_) {
        // The paint is sent to the screen as the event that asked for it ends; the work
        // waiting for it comes after that.
        firstPaintSeen_ = true;
        QTimer::singleShot(0, this, [this] { FirstPaintDone(); });
    }
    return QMainWindow::event(e);
}

void TMainForm::FormActivate() {
    UpdateButtons();
}

bool TMainForm::OnTabPodat() const {
    return PageControl1->currentWidget() == TabPodat;
}

Dataset& TMainForm::CurrentRegister() const {
    return OnTabPodat() ? static_cast<Dataset&>(DM->Podatnik) : static_cast<Dataset&>(DM->Firmy);
}

void TMainForm::UpdateButtons() {
    const Dataset& reg = CurrentRegister();
    const bool rows = reg.Active() && !reg.IsEmpty();
    EditBtn->setEnabled(rows);
    DeleteBtn->setEnabled(EditBtn->isEnabled());
    EwidarBtn->setEnabled(EditBtn->isEnabled());
}

void TMainForm::InsertBtnClick() {
    if (OnTabPodat())
        PodatnikFrm->ExecuteInsert();
    else
        FirmaFrm->ExecuteInsert();
    UpdateButtons();
}

void TMainForm::EditBtnClick() {
    if (OnTabPodat())
        PodatnikFrm->ExecuteEdit();
    else
        FirmaFrm->ExecuteEdit();
    UpdateButtons();
}

void TMainForm::DeleteBtnClick() {
    struct Update {
        TMainForm* form;
        ~Update() { form->UpdateButtons(); }
    };
    if (OnTabPodat()) {
        Table& podatnik = DM->Podatnik;
        const QString question =
            QStringLiteral("Usunąć podatnika ") + podatnik.FieldByName(u"IMIE1").AsString().trimmed() + u' ' +
            podatnik.FieldByName(u"NAZWISKO").AsString().trimmed() + QStringLiteral(" z wykazu?");
        if (DM->Confirm(question)) {
            Update update{this}; // also when the delete fails
            podatnik.Delete();
        }
    } else {
        Table& firmy = DM->Firmy;
        const QString question = QStringLiteral("Usunąć firmę ") +
                                 firmy.FieldByName(u"NAZWA").AsString().trimmed() +
                                 QStringLiteral(" z wykazu?");
        if (DM->Confirm(question)) {
            Update update{this};
            firmy.Delete();
        }
    }
}

void TMainForm::EwidarBtnClick() {
    if (OnTabPodat())
        EwidarFrm->Execute(DM->Podatnik.FieldByName(u"PODATID").AsInteger(), false);
    else
        EwidarFrm->Execute(DM->Firmy.FieldByName(u"PODATID").AsInteger(), true);
}

void TMainForm::CloseBtnClick() {
    close();
}

void TMainForm::EdSzukajChange(const QString& text) {
    Dataset& reg = CurrentRegister();
    if (!reg.Active())
        return;
    if (text.isEmpty())
        reg.First();
    else
        reg.Locate(OnTabPodat() ? QStringLiteral("NAZWISKO") : QStringLiteral("NAZWA"), text, {true, true});
}

void TMainForm::PageControl1Change(int) {
    UpdateButtons();
}

void TMainForm::BiuroMnuClick() {
    TBiuroFrm dialog(this);
    dialog.Execute();
}

void TMainForm::CzcionkaMnuClick() {
    TFontForm dialog(this);
    dialog.exec();
}

void TMainForm::CienMnuClick() {
    TCienFrm dialog(this);
    dialog.exec();
}

void TMainForm::Oprogramie1Click() {
    TAboutBox dialog(this);
    dialog.exec();
}

void TMainForm::ZakonczMnuClick() {
    if (DM->Confirm(QStringLiteral("Zakończyć pracę programu Ewidar?")))
        close();
}
