// The office data: named values of declaration 0, edited in their dialog.

#include "ShellFixture.h"
#include "controls/MaskEditW.h"
#include "core/TBiuro.h"
#include "shell/TBiuroFrm.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

namespace {

// Works the office-data dialog through the main menu and checks what reaches the table ZMIENNE.
// SetUp starts the shell for each test; WhileModal then takes two callbacks, one that opens the
// dialog and one that fills it in and finishes with PostBtn or CancelBtn. Once the dialog is done,
// Rows and Stored read the table by plain SQL, so the writing is checked apart from TBiuro::Load,
// the program's own reader.
class BiuroTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        ASSERT_TRUE(Start());
    }

    // Counts every named value of declaration 0, whatever its name, so the expected counts hold
    // only while nothing else is stored under that number.
    static int Rows() {
        return Scalar(QStringLiteral("select count(*) from ZMIENNE where PITID = 0")).AsInteger();
    }
    // The name is put into the SQL text as it stands, so it must hold no apostrophe.
    static QString Stored(const char* name) {
        return Scalar(QStringLiteral("select WART from ZMIENNE where PITID = 0 and NAZWA = '%1'")
                          .arg(QLatin1String(name)))
            .AsString();
    }
};

TEST_F(BiuroTest, TheDialogWritesEveryFieldAsANamedValueAndReadsItBack) {
    WhileModal([] { MainForm->BiuroMnu->trigger(); },
               [](QWidget* form) {
                   auto* dialog = qobject_cast<TBiuroFrm*>(form);
                   ASSERT_NE(dialog, nullptr);
                   EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Dane biura podatkowego"));
                   EXPECT_EQ(dialog->FNazwa->text(), QString()); // a fresh database: all empty
                   dialog->FNIP->SetText(QStringLiteral("123-456-32-18"));
                   dialog->FNazwa->setText(QString::fromUtf8("Biuro Rachunkowe „Bilans”"));
                   dialog->FMiasto->setText(QString::fromUtf8("Łódź"));
                   dialog->FImie->setText(QStringLiteral("Anna"));
                   dialog->PostBtn->click();
                   EXPECT_FALSE(dialog->isVisible());
               });
    EXPECT_EQ(Stored("BIURO_NIP"), QStringLiteral("123-456-32-18"));
    EXPECT_EQ(Stored("BIURO_NAZWA"), QString::fromUtf8("Biuro Rachunkowe „Bilans”"));
    EXPECT_EQ(Stored("BIURO_MIASTO"), QString::fromUtf8("Łódź"));
    EXPECT_EQ(Stored("BIURO_IMIE"), QStringLiteral("Anna"));
    // Empty texts add no row; the representative's blank NIP is thirteen spaces and is kept.
    EXPECT_EQ(Rows(), 5);
    // This row and the four filled fields make the five. Thirteen is the length of a written NIP:
    // ten digits and three dashes, as in 123-456-32-18.
    EXPECT_EQ(Stored("BIURO_NIP_FIZ"), QString(13, u' '));

    TBiuro biuro;
    biuro.Load();
    EXPECT_EQ(biuro.Nip, QStringLiteral("123-456-32-18"));
    // The digits come without the dashes, and a NIP of blanks alone gives an empty text, so a
    // caller can tell that no number was entered although a row exists.
    EXPECT_EQ(biuro.NipDigits(), QStringLiteral("1234563218"));
    EXPECT_EQ(biuro.NipFizDigits(), QString());
    EXPECT_EQ(biuro.Miasto, QString::fromUtf8("Łódź"));
    EXPECT_EQ(biuro.Ulica, QString());

    // Opened again: the stored data shown; a cleared field is stored as the empty text.
    WhileModal([] { MainForm->BiuroMnu->trigger(); },
               [](QWidget* form) {
                   auto* dialog = qobject_cast<TBiuroFrm*>(form);
                   ASSERT_NE(dialog, nullptr);
                   EXPECT_EQ(dialog->FMiasto->text(), QString::fromUtf8("Łódź"));
                   EXPECT_EQ(dialog->FNIP->Text(), QStringLiteral("123-456-32-18"));
                   dialog->FImie->clear();
                   dialog->PostBtn->click();
               });
    EXPECT_EQ(Rows(), 5);
    // A null and an empty QString compare equal, so this line alone would not show that the row is
    // still there; the unchanged count of five does.
    EXPECT_EQ(Stored("BIURO_IMIE"), QString());
    // The same object is loaded again on purpose: it still holds "Anna" from the first Load, and
    // the empty stored text has to replace it.
    biuro.Load();
    EXPECT_EQ(biuro.Imie, QString());
    EXPECT_EQ(biuro.Nazwa, QString::fromUtf8("Biuro Rachunkowe „Bilans”"));
}

// The dialog opens with the keyboard in the office's NIP, and Tab goes through the fields in
// the order they are shown before it reaches the buttons: a NIP typed at once lands in its
// field, and a space typed after Tab is no press of "&Zapisz" or "&Anuluj".
TEST_F(BiuroTest, TheKeyboardStartsInTheFirstFieldAndTabVisitsTheFieldsBeforeTheButtons) {
    WhileModal([] { MainForm->BiuroMnu->trigger(); },
               [](QWidget* form) {
                   auto* dialog = qobject_cast<TBiuroFrm*>(form);
                   ASSERT_NE(dialog, nullptr);
                   // QApplication::focusWidget answers for the active window only, so the dialog
                   // is made active before the focus is asked for.
                   QApplication::setActiveWindow(dialog);
                   ASSERT_EQ(QApplication::focusWidget(), dialog->FNIP);
                   QTest::keyClicks(dialog->FNIP, QStringLiteral("526"));
                   // The text of a half-typed NIP is padded with blanks, hence trimmed(); no
                   // dashes are left standing after the 526.
                   EXPECT_EQ(dialog->FNIP->Text().trimmed(), QStringLiteral("526"));
                   // The walk starts in FNIP, so the list begins with the second field; FNIP at
                   // the end shows that Tab comes round to the start after the two buttons.
                   const std::vector<QWidget*> order = {
                       dialog->FNazwa,  dialog->FAdresKor, dialog->FKraj,     dialog->FWojew,
                       dialog->FPowiat, dialog->FGmina,    dialog->FUlica,    dialog->FPosesja,
                       dialog->FLokal,  dialog->FMiasto,   dialog->FKodPoczt, dialog->FPoczta,
                       dialog->FNipFiz, dialog->FNazwisko, dialog->FImie,     dialog->FAdresFiz,
                       dialog->PostBtn, dialog->CancelBtn, dialog->FNIP};
                   for (QWidget* next : order) {
                       // The key goes to the widget that really has the focus, not to the expected
                       // one. After one wrong stop the later mismatches may only follow from it,
                       // so the first failure reported is the one to look at.
                       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                       EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
                   }
                   dialog->CancelBtn->click();
               });
}

TEST_F(BiuroTest, CancellingTheDialogSavesNothing) {
    WhileModal([] { MainForm->BiuroMnu->trigger(); },
               [](QWidget* form) {
                   auto* dialog = qobject_cast<TBiuroFrm*>(form);
                   ASSERT_NE(dialog, nullptr);
                   dialog->FNazwa->setText(QStringLiteral("Biuro"));
                   dialog->CancelBtn->click();
               });
    // Zero also covers the representative's blank NIP, which saving would have stored even with
    // its field untouched.
    EXPECT_EQ(Rows(), 0);
}

TEST_F(BiuroTest, TextsAreTakenAsTypedOrRefusedNamingTheirField) {
    // The width is read from the database's own catalogue, in characters and not bytes, so a
    // column widened or narrowed without TBiuro::ValueWidth fails here.
    const int width =
        Scalar(QStringLiteral("select f.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS rf "
                              "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                              "where rf.RDB$RELATION_NAME = 'ZMIENNE' and rf.RDB$FIELD_NAME = 'WART'"))
            .AsInteger();
    EXPECT_EQ(TBiuro::ValueWidth, width);
    // One character outside the 16-bit range, which a QString holds as two units; the message has
    // to name it whole, as U+1F600, and not by one of its halves.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    WhileModal([] { MainForm->BiuroMnu->trigger(); },
               [&](QWidget* form) {
                   auto* dialog = qobject_cast<TBiuroFrm*>(form);
                   ASSERT_NE(dialog, nullptr);
                   // Every edit holds at most what a named value holds; the numbers less.
                   for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
                       if (edit->inherits("TMaskEditW"))
                           continue;
                       const bool number =
                           edit == dialog->FPosesja || edit == dialog->FLokal || edit == dialog->FKodPoczt;
                       EXPECT_EQ(edit->maxLength(), number ? 10 : width) << edit->objectName().toStdString();
                   }
                   // Three texts that a column cannot take as they are, each met differently: 300
                   // letters are cut to the column's width, the null character is dropped without
                   // losing the "na" behind it, and the smile is refused.
                   dialog->FNazwa->setText(QString(300, u'B'));
                   dialog->FImie->setText(QStringLiteral("An") + QChar(u'\0') + QStringLiteral("na"));
                   dialog->FUlica->setText(QStringLiteral("Wesoła ") + smile);
                   dialog->PostBtn->click();
                   // A refused text keeps the dialog open with the focus in its field, so the user
                   // can correct it there and press the same button again.
                   EXPECT_TRUE(dialog->isVisible());
                   EXPECT_EQ(dialog->focusWidget(), dialog->FUlica);
                   dialog->FUlica->setText(QStringLiteral("Wesoła"));
                   dialog->PostBtn->click();
                   EXPECT_FALSE(dialog->isVisible());
               });
    // Exactly one message: the cut name and the dropped null character are not reported, and the
    // second press raises nothing.
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(
        prompt.LastText(),
        QStringLiteral("Nie można zapisać pola „Adres biura podatkowego: Ulica”: znak „%1” (U+1F600) nie "
                       "należy do strony kodowej Windows-1250. Usuń go lub zastąp innym.")
            .arg(smile));
    // The refused press lost none of the other fields: the name and the first name were entered
    // before it and are stored by the second press.
    EXPECT_EQ(Stored("BIURO_NAZWA"), QString(width, u'B'));
    EXPECT_EQ(Stored("BIURO_IMIE"), QStringLiteral("Anna"));
    EXPECT_EQ(Stored("BIURO_ULICA"), QStringLiteral("Wesoła"));
}

} // namespace
