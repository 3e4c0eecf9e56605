// The taxpayer editor: required names, what a save stores, errors while saving.

#include "ShellFixture.h"
#include "controls/DateEditN.h"
#include "controls/MaskEditW.h"
#include "controls/Typing.h"
#include "shell/RadioGroup.h"
#include "shell/TMainForm.h"
#include "shell/TPodatnikFrm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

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
    EXPECT_TRUE(prompt.LastText().contains(QStringLiteral("NAZWISKO"))) << prompt.LastText().toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from PODATNIK")).AsInteger(), 1);
    EXPECT_EQ(DM->Podatnik.RecordCount(), 1);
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
