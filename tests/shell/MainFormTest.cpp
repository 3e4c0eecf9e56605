// The main window over both registers: search, buttons, deleting.

#include "ShellFixture.h"
#include "platform/DatasetModel.h"
#include "shell/TAboutBox.h"
#include "shell/TMainForm.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <functional>
#include <set>

namespace {

class MainFormTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Statement taxpayers{
            QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1) values (:ID, :N, 'Jan')"), {}};
        int id = 1;
        for (const char* surname : {"Nowak", "Kowalski", "nowicki", "Zając", "Nowakowska", "Żak"})
            taxpayers.Rows.push_back({id++, QString::fromUtf8(surname)});
        Statement companies{QStringLiteral("insert into FIRMY (PODATID, NAZWA) values (:ID, :N)"), {}};
        for (const char* name :
             {"Przedsiębiorstwo Handlowe Sp. z o.o.", "Agro-Rol S.A.", "przetwórnia Owoców"})
            companies.Rows.push_back({id++, QString::fromUtf8(name)});
        FillDatabase({taxpayers,
                      companies,
                      {QStringLiteral("insert into PITY (PITID, SYMBOL, WERSJA, PODATID, FIRMA, DATA_WPR) "
                                      "values (1, 'N1', '4', 1, 'N', '2006-01-02')")}});
        ASSERT_TRUE(Start());
        MainForm->show();
    }

    // 450 taxpayers more, all before the others: more than a register reads when it opens.
    void AddManyTaxpayers() {
        std::vector<std::vector<FieldValue>> rows;
        for (int i = 0; i < 450; ++i)
            rows.push_back({100 + i, QStringLiteral("Abacki%1").arg(i, 3, 10, QLatin1Char('0'))});
        FillDatabase(
            {{QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1) values (:ID, :N, 'Jan')"),
              rows}});
    }

    static QString Current(const char* field) {
        Dataset& reg = MainForm->PageControl1->currentWidget() == MainForm->TabPodat
                           ? static_cast<Dataset&>(DM->Podatnik)
                           : static_cast<Dataset&>(DM->Firmy);
        return reg.FieldByName(QString::fromLatin1(field)).AsString();
    }
};

TEST_F(MainFormTest, TypingSearchesFromTheTopByTheStartOfTheNameInAnyCase) {
    struct Step {
        bool firmy;
        const char* typed; // the whole text of the search edit
        const char* current;
    };
    const Step steps[] = {
        {false, "n", "Nowak"},
        {false, "now", "Nowak"},
        {false, "nowi", "nowicki"},
        {false, "nowix", "nowicki"}, // nothing matches: the row stays
        {false, "ż", "Żak"},
        {false, "", "Kowalski"}, // empty: the first row
        {true, "prz", "Przedsiębiorstwo Handlowe Sp. z o.o."},
        {true, "PRZET", "przetwórnia Owoców"},
        {true, "agro", "Agro-Rol S.A."},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed);
        MainForm->PageControl1->setCurrentWidget(s.firmy ? MainForm->TabFirma : MainForm->TabPodat);
        MainForm->EdSzukaj->setText(QString::fromUtf8(s.typed));
        EXPECT_EQ(Current(s.firmy ? "NAZWA" : "NAZWISKO"), QString::fromUtf8(s.current));
        // The grid stands on the row found.
        QTableView* grid = s.firmy ? MainForm->GridFirma : MainForm->GridPodat;
        EXPECT_EQ(grid->currentIndex().data().toString(), QString::fromUtf8(s.current));
    }
}

// A register longer than what it reads at first: the search goes to a row not read yet
// without reading the rows before it; going up from there in the grid reads them.
TEST_F(MainFormTest, SearchBeyondTheRowsReadAndGoingUpFromThere) {
    std::vector<std::vector<FieldValue>> rows;
    for (int i = 0; i < 250; ++i)
        rows.push_back({100 + i, QStringLiteral("Abacki%1").arg(i, 3, 10, QLatin1Char('0'))});
    FillDatabase(
        {{QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1) values (:ID, :N, 'Jan')"), rows}});
    DM->trPodatnik.Commit();
    DM->Podatnik.Open();
    ASSERT_TRUE(DM->Podatnik.CanFetchMore());

    MainForm->EdSzukaj->setText(QStringLiteral("now"));
    EXPECT_EQ(Current("NAZWISKO"), QStringLiteral("Nowak"));
    EXPECT_LT(DM->Podatnik.RecordCount(), 100);
    EXPECT_EQ(MainForm->GridPodat->currentIndex().data().toString(), QStringLiteral("Nowak"));

    MainForm->GridPodat->setFocus();
    QTest::keyClick(MainForm->GridPodat, Qt::Key_Up);
    EXPECT_EQ(Current("NAZWISKO"), QStringLiteral("Kowalski"));
    EXPECT_EQ(MainForm->GridPodat->currentIndex().data().toString(), QStringLiteral("Kowalski"));

    // An empty search, or Ctrl+Home in the grid, goes back to the first row of all.
    MainForm->EdSzukaj->setText(QString());
    EXPECT_EQ(Current("NAZWISKO"), QStringLiteral("Abacki000"));
    EXPECT_FALSE(DM->Podatnik.CanFetchBefore());
    DM->trPodatnik.Commit(); // read afresh: the rows before were all read above
    DM->Podatnik.Open();
    MainForm->EdSzukaj->setText(QStringLiteral("z"));
    ASSERT_TRUE(DM->Podatnik.CanFetchBefore());
    QTest::keyClick(MainForm->GridPodat, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(MainForm->GridPodat->currentIndex().data().toString(), QStringLiteral("Abacki000"));
}

// The end of a register longer than what it has read: Ctrl+End, or the scroll bar dragged
// to its end, shows its last rows at once; the rows between are read when scrolled to.
TEST_F(MainFormTest, CtrlEndAndTheScrollBarAtItsEndShowTheLastRowsAtOnce) {
    AddManyTaxpayers();
    QTableView* grid = MainForm->GridPodat;
    const std::function<void()> ends[] = {
        [grid] { QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier); },
        [grid] {
            QScrollBar* bar = grid->verticalScrollBar();
            bar->setSliderDown(true);
            bar->setSliderPosition(bar->maximum());
            bar->setSliderDown(false);
        },
    };
    for (const auto& toEnd : ends) {
        DM->trPodatnik.Commit();
        DM->Podatnik.Open();
        QApplication::processEvents();
        ASSERT_TRUE(DM->Podatnik.CanFetchMore());
        grid->setFocus();
        toEnd();
        QApplication::processEvents();
        EXPECT_EQ(Current("NAZWISKO"), QStringLiteral("Żak"));
        EXPECT_EQ(grid->currentIndex().data().toString(), QStringLiteral("Żak"));
        EXPECT_LE(DM->Podatnik.RecordCount(), 200); // not every row before it
        EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex())));
        // Going up from the first row read reads the rows before it.
        const int held = DM->Podatnik.RecordCount();
        grid->scrollToTop();
        grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        QApplication::processEvents();
        EXPECT_GT(DM->Podatnik.RecordCount(), held);
        EXPECT_EQ(Current("NAZWISKO"), QStringLiteral("Żak"));
    }
}

// A row found or saved among the last of a register longer than what it has read: the
// grid shows it with the rows before it, filled, and its scroll bar stands at the end.
TEST_F(MainFormTest, ARowAmongTheLastIsShownWithTheRowsBeforeItAndTheScrollBarAtTheEnd) {
    AddManyTaxpayers();
    QTableView* grid = MainForm->GridPodat;
    const auto shownAtTheEnd = [grid](const QString& name) {
        QApplication::processEvents();
        EXPECT_EQ(Current("NAZWISKO"), name);
        EXPECT_EQ(grid->currentIndex().data().toString(), name);
        EXPECT_EQ(grid->currentIndex().row(), grid->model()->rowCount() - 1);
        EXPECT_LE(DM->Podatnik.RecordCount(), 200); // not every row before it
        // Every line of the grid holds a row; the row is the last one shown.
        const int lines = grid->viewport()->height() / grid->rowHeight(0);
        EXPECT_GE(grid->model()->rowCount(), lines);
        EXPECT_GT(grid->rowAt(0), 0);
        EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex())));
        const QScrollBar* bar = grid->verticalScrollBar();
        EXPECT_GT(bar->maximum(), 0);
        EXPECT_EQ(bar->value(), bar->maximum());
    };
    const auto reopened = [] {
        DM->trPodatnik.Commit();
        DM->Podatnik.Open();
        QApplication::processEvents();
        ASSERT_TRUE(DM->Podatnik.CanFetchMore());
    };
    reopened();
    MainForm->EdSzukaj->setText(QString::fromUtf8("żak"));
    shownAtTheEnd(QString::fromUtf8("Żak"));

    // Renamed in its editor, a row moves to the end of the register.
    MainForm->EdSzukaj->setText(QString());
    reopened();
    WhileModal([] { MainForm->EditBtn->click(); },
               [](QWidget* form) {
                   Control(form, "FNazwisko")->setText(QString::fromUtf8("Żyła"));
                   Control<QPushButton>(form, "PostBtn")->click();
               });
    shownAtTheEnd(QString::fromUtf8("Żyła"));
}

// At the heights of maximised windows, a row found or renamed anywhere in a long register:
// no empty line shows below the last row while rows before could fill it, the row is in
// sight, and where the rows after it are fewer than the lines the scroll bar stands at its
// end. The names Zb000 to Zb119 come just before "Żak", the last of all.
TEST_F(MainFormTest, AGridOfAnyHeightIsFilledWhereverTheRowItMovedToStands) {
    AddManyTaxpayers();
    std::vector<std::vector<FieldValue>> nearTheEnd;
    for (int i = 0; i < 120; ++i)
        nearTheEnd.push_back({1000 + i, QStringLiteral("Zb%1").arg(i, 3, 10, QLatin1Char('0'))});
    FillDatabase({{QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1) values (:ID, :N, 'Jan')"),
                   nearTheEnd}});
    struct Case {
        QSize window;
        const char* typed;     // searched for
        const char* renamedTo; // or the first row renamed so
        const char* current;
        int rowsAfter;           // -1: far from the end
        bool grownAfter = false; // the window maximised only once the row is shown
    };
    const QSize fullHd(1920, 1040), wide(2560, 1400), tall(3840, 2100);
    const Case cases[] = {
        {fullHd, "żak", nullptr, "Żak", 0},
        {fullHd, "zb100", nullptr, "Zb100", 20},
        {fullHd, "zb070", nullptr, "Zb070", 50},
        {wide, "zb070", nullptr, "Zb070", 50},
        {tall, "żak", nullptr, "Żak", 0},
        {tall, "zb100", nullptr, "Zb100", 20},
        {tall, "zb070", nullptr, "Zb070", 50},
        {tall, "abacki200", nullptr, "Abacki200", -1},
        {tall, "zb100", nullptr, "Zb100", 20, true},
        {tall, nullptr, "Zb1005", "Zb1005", 20}, // renamed among the last: the only row renamed
    };
    QTableView* grid = MainForm->GridPodat;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.height() << " " << (c.typed ? c.typed : c.renamedTo)
                                        << (c.grownAfter ? " grown after" : ""));
        MainForm->EdSzukaj->setText(QString());
        MainForm->resize(c.grownAfter ? QSize(726, 450) : c.window);
        DM->trPodatnik.Commit();
        DM->Podatnik.Open();
        QApplication::processEvents();
        if (c.typed) {
            MainForm->EdSzukaj->setText(QString::fromUtf8(c.typed));
        } else {
            WhileModal([] { MainForm->EditBtn->click(); },
                       [&](QWidget* form) {
                           Control(form, "FNazwisko")->setText(QString::fromUtf8(c.renamedTo));
                           Control<QPushButton>(form, "PostBtn")->click();
                       });
        }
        QApplication::processEvents();
        if (c.grownAfter) {
            MainForm->resize(c.window);
            QApplication::processEvents();
        }
        EXPECT_EQ(grid->currentIndex().data().toString(), QString::fromUtf8(c.current));
        const int line = grid->rowHeight(0);
        const int lines = grid->viewport()->height() / line;
        ASSERT_GT(lines, 40);
        // The last line of the grid holds a row, and so does every line above it.
        EXPECT_GE(grid->rowAt(grid->viewport()->height() - line), 0);
        EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex())));
        const QScrollBar* bar = grid->verticalScrollBar();
        if (c.rowsAfter >= 0 && c.rowsAfter < lines) {
            EXPECT_EQ(grid->model()->rowCount() - 1 - grid->currentIndex().row(), c.rowsAfter);
            EXPECT_GT(bar->maximum(), 0);
            EXPECT_EQ(bar->value(), bar->maximum());
        }
    }
}

TEST_F(MainFormTest, EveryWindowAndTheAboutBoxShowTheProgramsIcon) {
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_EQ(MainForm->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    // Its largest size comes after the first paint, decoded away from the windows' thread.
    QElapsedTimer waited;
    waited.start();
    while (!QApplication::windowIcon().availableSizes().contains(QSize(256, 256)) && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(QApplication::windowIcon().availableSizes().contains(QSize(256, 256)));
    EXPECT_EQ(MainForm->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    WhileModal([] { MainForm->Oprogramie1->trigger(); },
               [](QWidget* dialog) {
                   EXPECT_FALSE(dialog->windowIcon().isNull());
                   QLabel* icon = static_cast<TAboutBox*>(dialog)->ProgramIcon;
                   // The picture holds the icon: not empty, and more than one colour.
                   const QImage image = icon->pixmap().toImage();
                   ASSERT_FALSE(image.isNull());
                   std::set<QRgb> colours;
                   for (int y = 0; y < image.height(); ++y)
                       for (int x = 0; x < image.width(); ++x)
                           colours.insert(image.pixel(x, y));
                   EXPECT_GT(colours.size(), 3u);
               });
}

TEST_F(MainFormTest, TheGridMovesTheRegisterAndTheButtonsFollowTheCurrentTab) {
    QTest::keyClick(MainForm->GridPodat, Qt::Key_Down);
    EXPECT_EQ(Current("NAZWISKO"), QStringLiteral("Nowak"));

    Exec(QStringLiteral("delete from FIRMY"));
    DM->trFirmy.Commit();
    DM->Firmy.Open();
    MainForm->PageControl1->setCurrentWidget(MainForm->TabFirma);
    EXPECT_TRUE(MainForm->InsertBtn->isEnabled());
    EXPECT_TRUE(MainForm->CloseBtn->isEnabled());
    for (QPushButton* b : {MainForm->EditBtn, MainForm->DeleteBtn, MainForm->EwidarBtn})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    MainForm->PageControl1->setCurrentWidget(MainForm->TabPodat);
    for (QPushButton* b : {MainForm->EditBtn, MainForm->DeleteBtn, MainForm->EwidarBtn})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
}

TEST_F(MainFormTest, DeletingAsksFirstAndKeepsTheClientsDeclarations) {
    MainForm->EdSzukaj->setText(QStringLiteral("Nowak"));
    prompt.QueueAnswer(false);
    MainForm->DeleteBtn->click();
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].kind, RecordingPrompt::Shown::Kind::Confirm);
    EXPECT_EQ(prompt.LastText(), QString::fromUtf8("Usunąć podatnika Jan Nowak z wykazu?"));
    EXPECT_EQ(MainForm->GridPodat->model()->rowCount(), 6);

    prompt.QueueAnswer(true);
    MainForm->DeleteBtn->click();
    EXPECT_EQ(MainForm->GridPodat->model()->rowCount(), 5);
    DM->trPodatnik.Commit(); // the register reads anew; the deletion was committed at once
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from PODATNIK where PODATID = 1")).AsInteger(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from PITY where PODATID = 1")).AsInteger(), 1);

    MainForm->PageControl1->setCurrentWidget(MainForm->TabFirma);
    MainForm->EdSzukaj->setText(QStringLiteral("agro"));
    prompt.QueueAnswer(false);
    MainForm->DeleteBtn->click();
    EXPECT_EQ(prompt.LastText(), QString::fromUtf8("Usunąć firmę Agro-Rol S.A. z wykazu?"));
    EXPECT_EQ(MainForm->GridFirma->model()->rowCount(), 3);
}

TEST_F(MainFormTest, TheMenuOpensTheSettingsDialogsAndTheAboutBox) {
    struct Case {
        QAction* command;
        const char* caption;
    };
    const Case cases[] = {{MainForm->CzcionkaMnu, "Czcionka nadruku"},
                          {MainForm->CienMnu, "Cieniowanie"},
                          {MainForm->Oprogramie1, "O programie..."},
                          {MainForm->BiuroMnu, "Dane biura podatkowego"}};
    for (const Case& c : cases) {
        QString shown;
        WhileModal([&] { c.command->trigger(); }, [&](QWidget* dialog) { shown = dialog->windowTitle(); });
        EXPECT_EQ(shown, QString::fromUtf8(c.caption));
    }
}

// The main window is made while the connection's thread reads the environment (the
// database engine reads its settings there): making it changes nothing in it, since a
// variable set meanwhile may free what that thread is reading.
using MainFormMadeTest = ShellFixture;

TEST_F(MainFormMadeTest, MakingTheWindowsLeavesTheEnvironmentAlone) {
    const QStringList before = QProcessEnvironment::systemEnvironment().toStringList();
    objects = std::make_unique<StartupObjects>();
    ASSERT_NE(MainForm, nullptr);
    EXPECT_EQ(QProcessEnvironment::systemEnvironment().toStringList(), before);
}

} // namespace
