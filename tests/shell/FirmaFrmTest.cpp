// The company editor: what a save stores.

#include "ShellFixture.h"
#include "shell/RadioGroup.h"
#include "shell/TMainForm.h"

#include <QTabWidget>

namespace {

// Saves companies through the editor opened from the main window's company tab, then checks what
// the table holds and what the editor shows when it opens again.
class FirmaFrmTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // A failed start ends SetUp before MainForm is used, and googletest then skips the test
        // body.
        ASSERT_TRUE(Start());
        MainForm->PageControl1->setCurrentWidget(MainForm->TabFirma);
    }
};

TEST_F(FirmaFrmTest, ACompanySavedEmptyStoresItsBlankMasksAndNoChoices) {
    const QString longName(130, u'x');
    // Add answers whether the editor is still open after the save, so false means the save was
    // accepted.
    EXPECT_FALSE(Add({{"FNazwaSkr", longName}}));
    DM->trq.StartTransaction();
    DM->q.SetSQL({QStringLiteral("select * from FIRMY")});
    DM->q.Open();
    auto field = [](const char* name) { return DM->q.FieldByName(QString::fromLatin1(name)); };
    // An untouched mask is stored as its blanks and dashes, not as null, unlike the empty date
    // below.
    EXPECT_EQ(field("NIP").AsString(), QStringLiteral("   -  -  -   "));
    // A group with no choice has ItemIndex -1 and is stored as "-"; a chosen one is stored as its
    // index, such as "0".
    EXPECT_EQ(field("FORMAPRAW").AsString(), QStringLiteral("-"));
    EXPECT_EQ(field("BILANS").AsString(), QStringLiteral("-"));
    // Not "-", because a new company opens with this group already at index 1.
    EXPECT_EQ(field("RODZDOKUM").AsString(), QStringLiteral("1"));
    EXPECT_EQ(field("NAZWASKR").AsString(), QString(80, u'x')); // the edit holds no more
    EXPECT_TRUE(field("DATAREJ").IsNull());
    DM->trq.Commit();
}

TEST_F(FirmaFrmTest, AnInsertAfterAnEditStartsEmptyAndARefusedSaveKeepsTheEditorOpen) {
    // The row's choices 0, 1 and 3 all differ from a new company's -1, -1 and 1, so any value left
    // over from the edit shows in the insert below.
    Exec(QStringLiteral("insert into FIRMY (PODATID, NAZWA, FORMAPRAW, BILANS, RODZDOKUM, BANKNAZWA1) "
                        "values (5, 'Agro-Rol S.A.', '0', '1', '3', :BANK)"),
         {QString::fromUtf8("Bank Spółdzielczy")});
    // Committed before Firmy opens, so that the list has this row for EditBtn to open.
    DM->trFirmy.Commit();
    DM->Firmy.Open();
    MainForm->UpdateButtons(); // as activating the main window does
    WhileModal([] { MainForm->EditBtn->click(); },
               [](QWidget* form) {
                   EXPECT_EQ(Control(form, "FBankNazwa1")->text(), QString::fromUtf8("Bank Spółdzielczy"));
                   EXPECT_EQ(Control<TRadioGroup>(form, "FFormaPrawna")->ItemIndex(), 0);
                   EXPECT_EQ(Control<TRadioGroup>(form, "FBilans")->ItemIndex(), 1);
                   EXPECT_EQ(Control<TRadioGroup>(form, "FRodzajDokum")->ItemIndex(), 3);
               });
    WhileModal([] { MainForm->InsertBtn->click(); },
               [](QWidget* form) {
                   EXPECT_EQ(Control(form, "FBankNazwa1")->text(), QString());
                   EXPECT_EQ(Control(form, "FNazwa")->text(), QString());
                   EXPECT_EQ(Control<TRadioGroup>(form, "FFormaPrawna")->ItemIndex(), -1);
                   EXPECT_EQ(Control<TRadioGroup>(form, "FBilans")->ItemIndex(), -1);
                   EXPECT_EQ(Control<TRadioGroup>(form, "FRodzajDokum")->ItemIndex(), 1);
               });

    // A character outside the database's code page: refused naming the field, the editor
    // still open with the input, nothing written.
    EXPECT_TRUE(Add({{"FNazwa", QString::fromUtf8("Firma \u2603")}}));
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_TRUE(
        prompt.LastText().startsWith(QStringLiteral("Nie można zapisać pola „Nazwa pełna”: znak „\u2603”")))
        << prompt.LastText().toStdString();
    // The one company is the row inserted by SQL above; the refused save added nothing to the
    // table, nor to the open list checked next.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from FIRMY")).AsInteger(), 1);
    EXPECT_EQ(DM->Firmy.RecordCount(), 1);
}

} // namespace
