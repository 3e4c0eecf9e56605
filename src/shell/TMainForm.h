#pragma once

// The main window "Ewidar 3.0": the registers of individual taxpayers and of companies
// on two tabs, a search by the start of a surname or a company name, the buttons that
// add, correct and delete register rows, and the menu of the office data, the print
// settings and the about box. It keeps its position and size and the print settings in
// its own settings file.

#include <QMainWindow>
#include <functional>
#include <thread>

class Dataset;
class DatasetModel;
class QAction;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

// Asks Qt to keep the fills of the windows on the painting thread (TMainForm.cpp). It
// changes the environment, so it runs before any thread is started: a variable set while
// another thread reads the environment may free what that thread is reading.
void KeepFillsOnThePaintingThread();

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // With `registersNow` false the grids show no rows until ShowRegisters, and making
    // the window touches no dataset: the start-up makes it while the registers are read
    // on a thread of their own.
    explicit TMainForm(QWidget* parent = nullptr, bool registersNow = true);
    // Writes the settings back.
    ~TMainForm() override;

    // The grids on the taxpayer and company registers: both, or one of them (the start
    // shows the companies only after the window's first paint).
    void ShowRegisters();
    void ShowTaxpayers();
    void ShowCompanies();
    // `then` run once the window has first been painted (or a second after this, for a
    // window that is not painted): work the first sight of the window need not wait for.
    void AfterFirstPaint(std::function<void()> then);

    // The window's settings file "Ewidar.ini" in the user's configuration folder:
    // placement of the main window, print font and shading.
    static QString SettingsPath();
    void LoadSettings();
    void SaveSettings() const;

    void UpdateButtons();

    void InsertBtnClick();
    void EditBtnClick();
    void DeleteBtnClick();
    void EwidarBtnClick();
    void CloseBtnClick();
    void EdSzukajChange(const QString& text);
    void PageControl1Change(int index);
    void BiuroMnuClick();
    void CzcionkaMnuClick();
    void CienMnuClick();
    void Oprogramie1Click();
    void ZakonczMnuClick();

    QTabWidget* PageControl1;
    QWidget* TabPodat;
    QWidget* TabFirma;
    QTableView* GridPodat;
    QTableView* GridFirma;
    QPushButton* InsertBtn;
    QPushButton* EditBtn;
    QPushButton* DeleteBtn;
    QPushButton* EwidarBtn;
    QPushButton* CloseBtn;
    QLineEdit* EdSzukaj;
    QAction* BiuroMnu;
    QAction* ZakonczMnu;
    QAction* CzcionkaMnu;
    QAction* CienMnu;
    QAction* Oprogramie1;

protected:
    bool event(QEvent* event) override;

private:
    // The program's icon made whole (its sizes decoded on a thread of their own), then what
    // waits for the first paint.
    void FirstPaintDone();
    void FormCreate();
    void FormDestroy();
    void FormActivate();
    bool OnTabPodat() const;
    Dataset& CurrentRegister() const;
    QTableView* Grid(DatasetModel*& model, const QList<QPair<QString, QString>>& columns);

    DatasetModel* podatModel_;
    DatasetModel* firmaModel_;
    std::function<void()> afterFirstPaint_;
    bool firstPaintSeen_ = false;
    bool wholeIcon_ = false;
    std::thread iconReader_; // decodes the icon's sizes after the first paint
};

extern TMainForm* MainForm;
