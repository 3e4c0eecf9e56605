// The taxpayer editor: required names, what a save stores, errors while saving; what
// both register editors share: column widths, cut texts told, the opening focus.

#include "ShellFixture.h"
#include "controls/DateEditN.h"
#include "controls/MaskEditW.h"
#include "controls/Memo.h"
#include "controls/TextInput.h"
#include "controls/Typing.h"
#include "shell/RadioGroup.h"
#include "shell/TMainForm.h"
#include "shell/TPodatnikFrm.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <map>
#include <set>

namespace {

class PodatnikFrmTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        ASSERT_TRUE(Start());
    }
};

TEST_F(PodatnikFrmTest, ARowWithoutSurnameOrFirstNameIsRefused) {
    struct Case {
        const char* surname;
        const char* firstName;
        const char* message;
    };
    const Case cases[] = {
        {"", "Jan", "Nazwisko podatnika musi być podane."},
        {"", "", "Nazwisko podatnika musi być podane."},
        {"Nowak", "", "Imię podatnika musi być podane."},
        {" ", "", "Imię podatnika musi być podane."}, // blanks count as a surname
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        prompt.Clear();
        EXPECT_TRUE(
            Add({{"FNazwisko", QString::fromUtf8(c.surname)}, {"FImie1", QString::fromUtf8(c.firstName)}}));
        ASSERT_EQ(prompt.Messages().size(), 1u);
        EXPECT_EQ(prompt.Messages()[0].caption, QStringLiteral("Uwaga"));
        EXPECT_EQ(prompt.LastText(), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from PODATNIK")).AsInteger(), 0);
}

TEST_F(PodatnikFrmTest, SavedClientsTakeIdsFromTheSharedSequenceAndAppearInTheirRegisters) {
    EXPECT_FALSE(Add({{"FNazwisko", QStringLiteral("Nowak")}, {"FImie1", QStringLiteral("Anna")}}));
    EXPECT_TRUE(prompt.Messages().empty());
    MainForm->PageControl1->setCurrentWidget(MainForm->TabFirma);
    EXPECT_FALSE(MainForm->EditBtn->isEnabled());
    EXPECT_FALSE(Add({{"FNazwa", QStringLiteral("Agro-Rol S.A.")}}));
    EXPECT_TRUE(MainForm->EditBtn->isEnabled()); // the first company enables the buttons

    const int taxpayer = Scalar(QStringLiteral("select PODATID from PODATNIK")).AsInteger();
    const int company = Scalar(QStringLiteral("select PODATID from FIRMY")).AsInteger();
    EXPECT_GT(taxpayer, 0);
    EXPECT_EQ(company, taxpayer + 1); // one sequence for both registers
    EXPECT_EQ(DM->Firmy.FieldByName(u"PODATID").AsInteger(), company);
    EXPECT_EQ(MainForm->GridFirma->currentIndex().data().toString(), QStringLiteral("Agro-Rol S.A."));
    EXPECT_EQ(DM->Podatnik.FieldByName(u"PODATID").AsInteger(), taxpayer);
    EXPECT_EQ(MainForm->GridPodat->currentIndex().data().toString(), QStringLiteral("Nowak"));

    // What an otherwise empty taxpayer stores.
    DM->trq.StartTransaction();
    DM->q.SetSQL({QStringLiteral("select * from PODATNIK")});
    DM->q.Open();
    auto field = [](const char* name) { return DM->q.FieldByName(QString::fromLatin1(name)); };
    EXPECT_TRUE(field("PLEC").IsNull());
    EXPECT_EQ(field("RODZDOKUM").AsString(), QStringLiteral("1"));
    EXPECT_EQ(field("NIP").AsString(), QStringLiteral("   -   -  -  "));
    EXPECT_EQ(field("PESEL").AsString(), QString(11, u' '));
    EXPECT_EQ(field("REGON").AsString(), QString(9, u' '));
    EXPECT_EQ(field("KODPKD").AsString(), QString());
    for (const char* date : {"DATAUR", "DATAZAMIESZK", "MELDDATA", "DATAREJ"})
        EXPECT_TRUE(field(date).IsNull()) << date; // no date is stored as NULL
    DM->trq.Commit();
}

// A register larger than what it reads when it opens: editing a client changes its own
// row of the grid, read again by its id; adding one reads the rows around its place; the
// register is never read again from the top.
TEST_F(PodatnikFrmTest, SavingAClientChangesItsOwnRowWithoutReadingTheRegisterAgain) {
    std::vector<std::vector<FieldValue>> rows;
    for (int i = 0; i < 300; ++i)
        rows.push_back({1000 + i, QStringLiteral("Nazwisko%1").arg(i, 3, 10, QLatin1Char('0'))});
    FillDatabase(
        {{QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1) values (:ID, :N, 'Jan')"), rows}});
    Table& reg = DM->Podatnik;
    reg.Close();
    reg.Open();
    ASSERT_TRUE(reg.CanFetchMore());
    int opened = 0;
    const int listener = reg.Subscribe([&](DatasetEvent e) { opened += e == DatasetEvent::Opened ? 1 : 0; });
    reg.SetCurrentIndex(5);

    WhileModal([] { MainForm->EditBtn->click(); },
               [](QWidget* form) {
                   Control(form, "FTelefon")->setText(QStringLiteral("555 000 111"));
                   Control<QPushButton>(form, "PostBtn")->click();
               });
    EXPECT_EQ(reg.CurrentIndex(), 5);
    EXPECT_EQ(reg.FieldByName(u"TELEFON").AsString(), QStringLiteral("555 000 111"));
    // The second save is checked against the version the first one left.
    WhileModal([] { MainForm->EditBtn->click(); },
               [](QWidget* form) {
                   Control(form, "FTelefon")->setText(QStringLiteral("555 000 222"));
                   Control<QPushButton>(form, "PostBtn")->click();
               });
    EXPECT_TRUE(prompt.Messages().empty()) << prompt.LastText().toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("select TELEFON from PODATNIK where PODATID = 1005")).AsString(),
              QStringLiteral("555 000 222"));

    EXPECT_EQ(opened, 0);

    EXPECT_FALSE(Add({{"FNazwisko", QStringLiteral("Abacki")}, {"FImie1", QStringLiteral("Adam")}}));
    EXPECT_EQ(reg.FieldByName(u"NAZWISKO").AsString(), QStringLiteral("Abacki"));
    EXPECT_EQ(MainForm->GridPodat->currentIndex().data().toString(), QStringLiteral("Abacki"));
    EXPECT_EQ(reg.CurrentIndex(), 0);  // the first of all, before every "Nazwisko"
    EXPECT_LE(reg.RecordCount(), 200); // what the grid shows, not the whole register

    // Read to its end, the register holds every client
    // once.
    reg.Last();
    std::set<int> ids;
    for (int r = 0; r < reg.RecordCount(); ++r)
        ids.insert(reg.ValueAt(r, reg.FieldIndex(u"PODATID")).AsInteger());
    EXPECT_EQ(reg.RecordCount(), 301);
    EXPECT_EQ(ids.size(), 301u);
    reg.Unsubscribe(listener);
}

// Clients added or renamed in a register larger than what it has read stand at once at
// their places in its order, the current row, among the rows that stand around them.
TEST_F(PodatnikFrmTest, ASavedClientStandsAtItsPlaceInTheRegister) {
    std::vector<std::vector<FieldValue>> rows;
    for (int i = 0; i < 300; ++i)
        rows.push_back({1000 + i, QStringLiteral("Nazwisko%1").arg(i, 3, 10, QLatin1Char('0'))});
    FillDatabase(
        {{QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1) values (:ID, :N, 'Jan')"), rows}});
    Table& reg = DM->Podatnik;
    reg.Close();
    reg.Open();
    MainForm->show();
    MainForm->UpdateButtons();
    const auto order = [] {
        QStringList names;
        DM->trq.StartTransaction();
        DM->q.SetSQL({QStringLiteral("select NAZWISKO from PODATNIK order by NAZWISKO")});
        DM->q.Open();
        for (int r = 0; r < DM->q.RecordCount(); ++r)
            names << DM->q.ValueAt(r, 0).AsString();
        DM->trq.Commit();
        return names;
    };
    struct Case {
        bool rename; // the current client renamed instead of a new one added
        const char* name;
    };
    const Case cases[] = {
        {false, "Żółkiewska-Łęcka"}, {false, "Śliwińska"}, {false, "Adamczyk"}, {true, "Nazwisko150a"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        if (c.rename) {
            WhileModal([] { MainForm->EditBtn->click(); },
                       [&](QWidget* form) {
                           Control(form, "FNazwisko")->setText(name);
                           Control<QPushButton>(form, "PostBtn")->click();
                       });
        } else {
            EXPECT_FALSE(Add({{"FNazwisko", name}, {"FImie1", QStringLiteral("Anna")}}));
        }
        EXPECT_TRUE(prompt.Messages().empty()) << prompt.LastText().toStdString();
        QTableView* grid = MainForm->GridPodat;
        EXPECT_EQ(grid->currentIndex().data().toString(), name);
        EXPECT_EQ(reg.FieldByName(u"NAZWISKO").AsString(), name);
        // The rows shown around it are its neighbours in the register's order.
        const QStringList all = order();
        const qsizetype at = all.indexOf(name);
        const int row = grid->currentIndex().row();
        for (int offset : {-2, -1, 1, 2}) {
            if (at + offset < 0 || at + offset >= all.size())
                continue;
            EXPECT_EQ(grid->model()->index(row + offset, 0).data().toString(), all[at + offset]) << offset;
        }
        // It is in sight, with rows of the register above it unless it is the first.
        QApplication::processEvents();
        EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex())));
        if (at > 0) {
            EXPECT_LT(grid->rowAt(0), row);
        }
        EXPECT_LE(reg.RecordCount(), 200);
    }
}

TEST_F(PodatnikFrmTest, EditingKeepsWhatTheEditorCannotShow) {
    Exec(QStringLiteral(
        "insert into PODATNIK (PODATID, NAZWISKO, IMIE1, PLEC, RODZDOKUM, DATAUR, NAZWISKOROD) "
        "values (7, 'Nowak', 'Anna', 'X', 'x', '1899-12-30', 'Kowalska')"));
    DM->trPodatnik.Commit();
    DM->Podatnik.Open();
    MainForm->UpdateButtons(); // as activating the main window does
    WhileModal([] { MainForm->EditBtn->click(); },
               [&](QWidget* form) {
                   EXPECT_EQ(Control(form, "FNazwisko")->text(), QStringLiteral("Nowak"));
                   EXPECT_EQ(Control<TRadioGroup>(form, "FPlec")->ItemIndex(), -1);
                   EXPECT_EQ(Control<TRadioGroup>(form, "FRodzajDokum")->ItemIndex(), -1);
                   EXPECT_FALSE(Control<TDateEditN>(form, "FDataUr")->Date().isValid()); // day 0 shows empty
                   Control(form, "FImie2")->setText(QStringLiteral("Maria"));
                   Control<QPushButton>(form, "PostBtn")->click();
               });
    EXPECT_EQ(Scalar(QStringLiteral("select PLEC from PODATNIK")).AsString(), QStringLiteral("X"));
    EXPECT_EQ(Scalar(QStringLiteral("select RODZDOKUM from PODATNIK")).AsString(), QStringLiteral("-"));
    EXPECT_EQ(Scalar(QStringLiteral("select IMIE2 from PODATNIK")).AsString(), QStringLiteral("Maria"));
    EXPECT_EQ(Scalar(QStringLiteral("select NAZWISKOROD from PODATNIK")).AsString(),
              QStringLiteral("Kowalska"));
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from PODATNIK")).AsInteger(), 1);
}

TEST_F(PodatnikFrmTest, ASaveTheDatabaseRefusesShowsItsMessageAndKeepsTheInput) {
    // A character outside the database's code page is refused when the row is written.
    const QString surname = QString::fromUtf8("Nowak\u2603");
    bool open = false;
    WhileModal([] { MainForm->InsertBtn->click(); },
               [&](QWidget* form) {
                   Control(form, "FNazwisko")->setText(surname);
                   Control(form, "FImie1")->setText(QStringLiteral("Jan"));
                   Control<QPushButton>(form, "PostBtn")->click();
                   open = form->isVisible();
                   EXPECT_EQ(Control(form, "FNazwisko")->text(), surname);
                   // Corrected and saved again: one row.
                   Control(form, "FNazwisko")->setText(QStringLiteral("Nowak"));
                   Control<QPushButton>(form, "PostBtn")->click();
               });
    EXPECT_TRUE(open);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_TRUE(
        prompt.LastText().startsWith(QStringLiteral("Nie można zapisać pola „Nazwisko”: znak „\u2603”")))
        << prompt.LastText().toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from PODATNIK")).AsInteger(), 1);
    EXPECT_EQ(DM->Podatnik.RecordCount(), 1);
}

TEST_F(PodatnikFrmTest, ARefusedCharacterIsNamedByItsFieldAndShownWhole) {
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // outside the basic plane
    WhileModal([] { MainForm->InsertBtn->click(); },
               [&](QWidget* form) {
                   Control(form, "FNazwisko")->setText(QStringLiteral("Nowak"));
                   Control(form, "FImie1")->setText(QStringLiteral("Jan"));
                   QLineEdit* street = Control(form, "FMeldUlica");
                   street->setText(QStringLiteral("Wesoła ") + smile);
                   Control<QPushButton>(form, "PostBtn")->click();
                   EXPECT_TRUE(form->isVisible());
                   // The field is brought into view for the correction.
                   EXPECT_EQ(Control<QTabWidget>(form, "PageControl")->currentIndex(), 1);
                   EXPECT_EQ(form->focusWidget(), street);
               });
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(
        prompt.LastText(),
        QStringLiteral("Nie można zapisać pola „Adres miejsca zameldowania: Ulica”: znak „%1” (U+1F600) nie "
                       "należy do strony kodowej Windows-1250. Usuń go lub zastąp innym.")
            .arg(smile));
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from PODATNIK")).AsInteger(), 0);
}

TEST_F(PodatnikFrmTest, ARefusedCharacterIsRefusedAsItIsTypedNamingItsField) {
    WhileModal([] { MainForm->InsertBtn->click(); },
               [&](QWidget* form) {
                   QLineEdit* street = Control(form, "FMeldUlica");
                   Control<QTabWidget>(form, "PageControl")->setCurrentIndex(1);
                   street->setFocus();
                   street->setText(QStringLiteral("Mu"));
                   street->setCursorPosition(2);
                   TypeText(street, QStringLiteral("ñ"));
                   QApplication::processEvents();
                   EXPECT_EQ(street->text(), QStringLiteral("Mu"));
               });
    ASSERT_FALSE(prompt.Messages().empty());
    EXPECT_EQ(prompt.Messages().front().text,
              QStringLiteral("Pole „Adres miejsca zameldowania: Ulica” - znak „ñ” (U+00F1) nie należy do "
                             "strony kodowej Windows-1250 i nie może być wpisany."));
}

// The width of every text column of a register, from the database made from the schema.
std::map<QString, int> ColumnWidths(const char* table) {
    DM->trq.StartTransaction();
    DM->q.SetSQL({QStringLiteral("select trim(rf.RDB$FIELD_NAME), f.RDB$CHARACTER_LENGTH "
                                 "from RDB$RELATION_FIELDS rf join RDB$FIELDS f "
                                 "on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                                 "where rf.RDB$RELATION_NAME = :T and f.RDB$FIELD_TYPE in (14, 37)")});
    DM->q.ParamByName(QStringLiteral("T")) = QString::fromLatin1(table);
    DM->q.Open();
    std::map<QString, int> widths;
    for (int r = 0; r < DM->q.RecordCount(); ++r)
        widths[DM->q.ValueAt(r, 0).AsString()] = DM->q.ValueAt(r, 1).AsInteger();
    DM->trq.Commit();
    return widths;
}

TEST_F(PodatnikFrmTest, EveryTextEditOfBothRegistersHoldsAtMostItsColumn) {
    // The edits and their columns; the three addresses and the four accounts repeat.
    using Edits = std::vector<std::pair<QString, QString>>;
    const auto addresses = [](Edits edits,
                              std::initializer_list<std::pair<const char*, const char*>> groups) {
        const char* parts[][2] = {{"Kraj", "KRAJ"},     {"Wojew", "WOJEW"},     {"Powiat", "POWIAT"},
                                  {"Gmina", "GMINA"},   {"Ulica", "ULICA"},     {"Posesja", "POSESJA"},
                                  {"Lokal", "LOKAL"},   {"Miasto", "MIASTO"},   {"KodPoczt", "KODPOCZT"},
                                  {"Poczta", "POCZTA"}, {"Telefon", "TELEFON"}, {"Faks", "FAKS"}};
        for (const auto& [prefix, columnPrefix] : groups)
            for (const auto& part : parts)
                edits.emplace_back(QLatin1String(prefix) + QLatin1String(part[0]),
                                   QLatin1String(columnPrefix) + QLatin1String(part[1]));
        for (int n = 1; n <= 4; ++n)
            for (const char* account : {"Nazwa", "Konto", "Posiad"})
                edits.emplace_back(
                    QStringLiteral("FBank%1%2").arg(QLatin1String(account)).arg(n),
                    QStringLiteral("BANK%1%2").arg(QString::fromLatin1(account).toUpper()).arg(n));
        for (const char* registration : {"NazwaOrgRej", "NazwaRej", "NumerRej"})
            edits.emplace_back(QLatin1String("F") + QLatin1String(registration),
                               QString::fromLatin1(registration).toUpper());
        return edits;
    };
    struct Case {
        QWidget* tab;
        const char* table;
        Edits edits;
    };
    const Case cases[] = {
        {MainForm->TabPodat, "PODATNIK",
         addresses({{"FNazwisko", "NAZWISKO"},
                    {"FImie1", "IMIE1"},
                    {"FImie2", "IMIE2"},
                    {"FMiejsceUr", "MIEJSCEUR"},
                    {"FOjciec", "IMIEOJCA"},
                    {"FMatka", "IMIEMATKI"},
                    {"FNazwaPeln", "NAZWAPELN"},
                    {"FNazwaSkr", "NAZWASKR"}},
                   {{"F", ""}, {"FMeld", "MELD"}, {"FDok", "DOK"}})},
        {MainForm->TabFirma, "FIRMY",
         addresses({{"FNazwa", "NAZWA"}, {"FNazwaSkr", "NAZWASKR"}}, {{"F", ""}, {"FDok", "DOK"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const std::map<QString, int> widths = ColumnWidths(c.table);
        MainForm->PageControl1->setCurrentWidget(c.tab);
        WhileModal([] { MainForm->InsertBtn->click(); },
                   [&](QWidget* form) {
                       std::set<QString> listed;
                       for (const auto& [name, column] : c.edits) {
                           SCOPED_TRACE(name.toStdString());
                           auto* edit = form->findChild<QLineEdit*>(name);
                           ASSERT_NE(edit, nullptr);
                           ASSERT_EQ(widths.count(column), 1u) << column.toStdString();
                           EXPECT_EQ(edit->maxLength(), widths.at(column));
                           edit->setText(QString(300, u'x'));
                           EXPECT_EQ(edit->text().size(), widths.at(column));
                           listed.insert(name);
                       }
                       // No text edit is left out of the table (the masked edits have their masks).
                       for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
                           if (!edit->inherits("TMaskEditW") && edit->objectName().startsWith(u'F')) {
                               EXPECT_EQ(listed.count(edit->objectName()), 1u)
                                   << edit->objectName().toStdString();
                           }
                       }
                   });
    }
}

TEST_F(PodatnikFrmTest, ControlCharactersPastedIntoTheEditorAreNeverStored) {
    const QString nul(QChar(u'\0'));
    // A line break or a tab keeps the words apart: one space on one line; a memo keeps its
    // line breaks.
    const QString surname = QStringLiteral("No") + nul + QStringLiteral("wak\r\nKowalska");
    const QString lines = QStringLiteral("handel") + nul + QStringLiteral("\nusługi\tdetal");
    for (int save = 0; save < 2; ++save) { // saved, then corrected and saved again
        SCOPED_TRACE(save);
        WhileModal([save] { (save == 0 ? MainForm->InsertBtn : MainForm->EditBtn)->click(); },
                   [&](QWidget* form) {
                       Control(form, "FNazwisko")->setText(surname);
                       Control(form, "FImie1")->setText(QStringLiteral("Jan") + nul);
                       Control<QPlainTextEdit>(form, "FGlownaDzial")->setPlainText(lines);
                       EXPECT_EQ(Control(form, "FNazwisko")->text(), QStringLiteral("Nowak Kowalska"));
                       Control<QPushButton>(form, "PostBtn")->click();
                       EXPECT_FALSE(form->isVisible());
                   });
        EXPECT_TRUE(prompt.Messages().empty()) << prompt.LastText().toStdString();
        EXPECT_EQ(Scalar(QStringLiteral("select count(*) from PODATNIK")).AsInteger(), 1);
        EXPECT_EQ(Scalar(QStringLiteral("select NAZWISKO from PODATNIK")).AsString(),
                  QStringLiteral("Nowak Kowalska"));
        EXPECT_EQ(Scalar(QStringLiteral("select IMIE1 from PODATNIK")).AsString(), QStringLiteral("Jan"));
        EXPECT_EQ(Scalar(QStringLiteral("select GLOWNADZIAL from PODATNIK")).AsString(),
                  QString::fromUtf8("handel\nusługi detal"));
        MainForm->UpdateButtons();
    }
}

// The field brought into view and focused, the text pasted from the clipboard by the keyboard.
void PasteInto(QWidget* field, const QString& text) {
    ShowControl(field);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// A text pasted longer than its field keeps what fits and the status line names the field
// and its length, until the clerk edits that field; the save goes on; an editor opened
// afresh says nothing.
TEST_F(PodatnikFrmTest, ATextCutOnPastingIsToldOnTheStatusLineUntilItsFieldIsEdited) {
    MainForm->PageControl1->setCurrentWidget(MainForm->TabFirma);
    const QString pasted(5000, u'x');
    const auto status = [](QWidget* form) {
        auto* line = Control<QLabel>(form, "StatusLbl");
        return line->isVisible() ? line->text().split(u'\n') : QStringList();
    };
    WhileModal(
        [] { MainForm->InsertBtn->click(); },
        [&](QWidget* form) {
            QApplication::setActiveWindow(form);
            EXPECT_EQ(status(form), QStringList());
            // Pasted out of the fields' order; a memo cuts as well when it has a length.
            auto* memo = Control<TMemo>(form, "FGlownaDzial");
            memo->SetMaxLength(40);
            PasteInto(memo, pasted);
            EXPECT_EQ(memo->toPlainText(), QString(40, u'x'));
            PasteInto(Control(form, "FDokUlica"), pasted);
            QLineEdit* name = Control(form, "FNazwa");
            PasteInto(name, pasted);
            EXPECT_EQ(name->text(), QString(100, u'x'));
            const QString nameLine = QStringLiteral("Nazwa pełna - tekst skrócony do 100 znaków");
            const QString streetLine = QStringLiteral(
                "Adres miejsca przechowywania dokumentacji rachunkowej: Ulica - tekst skrócony do 50 znaków");
            const QString memoLine =
                QStringLiteral("Rodzaj przeważającej działalności - tekst skrócony do 40 znaków");
            EXPECT_EQ(status(form), QStringList({nameLine, streetLine, memoLine}));
            // The clerk shortening a field takes its line away, and only its own.
            ShowControl(name);
            QTest::keyClick(name, Qt::Key_Backspace);
            EXPECT_EQ(status(form), QStringList({streetLine, memoLine}));
            ShowControl(memo);
            QTest::keyClick(memo, Qt::Key_Backspace);
            EXPECT_EQ(status(form), QStringList({streetLine}));
            Control<QPushButton>(form, "PostBtn")->click();
            EXPECT_FALSE(form->isVisible());
        });
    EXPECT_TRUE(prompt.Messages().empty()) << prompt.LastText().toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("select NAZWA from FIRMY")).AsString(), QString(99, u'x'));
    // Opened afresh, for a correction or for a new row, after a cut left on the line.
    for (QPushButton* command : {MainForm->EditBtn, MainForm->InsertBtn}) {
        WhileModal([command] { command->click(); },
                   [&](QWidget* form) {
                       EXPECT_EQ(status(form), QStringList());
                       PasteInto(Control(form, "FNazwaSkr"), pasted);
                       EXPECT_EQ(
                           status(form),
                           QStringList({QStringLiteral("Nazwa skrócona - tekst skrócony do 80 znaków")}));
                       Control<QPushButton>(form, "CancelBtn")->click();
                   });
    }
}

// A paste that fits its field says nothing: the field's room is counted on what is kept
// (a line break one space), beside the text a selection does not replace.
TEST_F(PodatnikFrmTest, APasteThatFitsItsFieldLeavesTheStatusLineEmpty) {
    struct Case {
        const char* field;
        QString before;
        bool selectAll;
        QString pasted;
        QString kept;
    };
    const Case cases[] = {
        {"FNazwaPeln", QString(), false, QString(100, u'a'), QString(100, u'a')},
        {"FNazwaSkr", QString(100, u'a'), true, QString(100, u'b'), QString(100, u'b')},
        {"FNazwisko", QStringLiteral("Nowak"), false, QStringLiteral("-Kowalska"),
         QStringLiteral("Nowak-Kowalska")},
        {"FImie2", QString(), false, QString(48, u'a') + QStringLiteral("\r\nb"),
         QString(48, u'a') + QStringLiteral(" b")},
        // The activity is a long text: a memo of any length is kept whole.
        {"FGlownaDzial", QString(), false, QString(5000, u'm'), QString(5000, u'm')},
    };
    WhileModal([] { MainForm->InsertBtn->click(); },
               [&](QWidget* form) {
                   QApplication::setActiveWindow(form);
                   const auto* status = Control<QLabel>(form, "StatusLbl");
                   for (const Case& c : cases) {
                       SCOPED_TRACE(c.field);
                       QWidget* field = Control<QWidget>(form, c.field);
                       ShowControl(field);
                       if (auto* edit = qobject_cast<QLineEdit*>(field)) {
                           edit->setText(c.before);
                           if (c.selectAll)
                               edit->selectAll();
                           PasteInto(edit, c.pasted);
                           EXPECT_EQ(edit->text(), c.kept);
                       } else {
                           auto* memo = qobject_cast<QPlainTextEdit*>(field);
                           ASSERT_NE(memo, nullptr);
                           memo->setPlainText(c.before);
                           PasteInto(memo, c.pasted);
                           EXPECT_EQ(memo->toPlainText(), c.kept);
                       }
                       EXPECT_FALSE(status->isVisible());
                       EXPECT_EQ(status->text(), QString());
                   }
               });
}

TEST_F(PodatnikFrmTest, AWholeAccountNumberIsShownAtTheDefaultSize) {
    const QString account = QStringLiteral("PL61 1090 1014 0000 0712 1981 2874");
    for (QWidget* tab : {MainForm->TabPodat, MainForm->TabFirma}) {
        MainForm->PageControl1->setCurrentWidget(tab);
        WhileModal(
            [] { MainForm->InsertBtn->click(); },
            [&](QWidget* form) {
                Control<QTabWidget>(form, "PageControl")->setCurrentIndex(3);
                QApplication::processEvents();
                for (int n = 1; n <= 4; ++n) {
                    auto* edit = form->findChild<QLineEdit*>(QStringLiteral("FBankKonto%1").arg(n));
                    ASSERT_NE(edit, nullptr);
                    edit->setText(account);
                    // The text, the edit's inner margins and its frame fit its width.
                    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
                    EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(account) + 2 * frame + 4)
                        << n;
                }
            });
    }
}

// Either editor opens with the keyboard in the first field of the page shown, not on the
// page tabs: what is typed at once lands there, for a new row and for a correction, also
// when the editor was last closed on another page with the tabs focused.
TEST_F(PodatnikFrmTest, EitherEditorOpensWithTheKeyboardInTheFirstFieldOfItsPage) {
    struct Case {
        const char* what;
        QWidget* tab;
        std::vector<std::pair<const char*, QString>> row; // a row to correct
        const char* firstOfSecondPage;
    };
    const Case cases[] = {
        {"Dane podatnika",
         MainForm->TabPodat,
         {{"FNazwisko", QStringLiteral("Nowak")}, {"FImie1", QStringLiteral("Jan")}},
         "FMeldKraj"},
        {"Dane firmy", MainForm->TabFirma, {{"FNazwa", QStringLiteral("Agro-Rol S.A.")}}, "FKraj"},
    };
    // The field the keyboard is in once the editor shows, whether a key typed lands in it;
    // the editor is then left on its second page with the tabs focused.
    const auto opened = [](QPushButton* command) {
        QString field;
        WhileModal([command] { command->click(); },
                   [&](QWidget* form) {
                       QApplication::setActiveWindow(form);
                       auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                       ASSERT_NE(edit, nullptr);
                       ASSERT_EQ(edit->window(), form);
                       const QString before = edit->text();
                       QTest::keyClick(edit, Qt::Key_5);
                       EXPECT_NE(edit->text(), before);
                       field = edit->objectName();
                       auto* pages = Control<QTabWidget>(form, "PageControl");
                       pages->setCurrentIndex(1);
                       pages->tabBar()->setFocus();
                       Control<QPushButton>(form, "CancelBtn")->click();
                   });
        return field;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainForm->PageControl1->setCurrentWidget(c.tab);
        EXPECT_FALSE(Add(c.row));
        EXPECT_EQ(opened(MainForm->InsertBtn), QStringLiteral("FNIP"));
        EXPECT_EQ(opened(MainForm->EditBtn), QString::fromLatin1(c.firstOfSecondPage)); // the page left
    }
}

TEST_F(PodatnikFrmTest, FirstNamesAndAddressPartsCompleteFromTheirLists) {
    Exec(QStringLiteral("insert into PITY (PITID, SYMBOL, WERSJA, PODATID, FIRMA, DATA_WPR, MIASTO) "
                        "values (1, 'N1', '4', 1, 'N', '2006-01-02', :M)"),
         {QString::fromUtf8("Kraków")});
    struct Case {
        const char* edit;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"FImie1", "ag", "Agata"},     {"FMatka", "ag", "Agata"},      {"FWojew", "ś", "Śląskie"},
        {"FDokWojew", "ś", "Śląskie"}, {"FMeldMiasto", "k", "Kraków"}, {"FMiasto", "x", "x"},
    };
    WhileModal([] { MainForm->InsertBtn->click(); },
               [&](QWidget* form) {
                   QApplication::setActiveWindow(form);
                   for (const Case& c : cases) {
                       SCOPED_TRACE(c.edit);
                       QLineEdit* edit = Control(form, c.edit);
                       edit->setFocus();
                       TypeText(edit, QString::fromUtf8(c.typed));
                       EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
                       // The completed rest is selected, so that the next letter replaces it.
                       EXPECT_EQ(edit->selectedText(),
                                 QString::fromUtf8(c.shown).mid(QString::fromUtf8(c.typed).size()));
                   }
               });
}

} // namespace
