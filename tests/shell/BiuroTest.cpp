// The office data: named values of declaration 0, edited in their dialog.

#include "ShellFixture.h"
#include "controls/MaskEditW.h"
#include "shell/TBiuro.h"
#include "shell/TBiuroFrm.h"

#include <QAction>

namespace {

class BiuroTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        ASSERT_TRUE(Start());
    }

    static int Rows() {
        return Scalar(QStringLiteral("select count(*) from ZMIENNE where PITID = 0")).AsInteger();
    }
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
    EXPECT_EQ(Stored("BIURO_NIP_FIZ"), QString(13, u' '));

    TBiuro biuro;
    biuro.Load();
    EXPECT_EQ(biuro.Nip, QStringLiteral("123-456-32-18"));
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
    EXPECT_EQ(Stored("BIURO_IMIE"), QString());
    biuro.Load();
    EXPECT_EQ(biuro.Imie, QString());
    EXPECT_EQ(biuro.Nazwa, QString::fromUtf8("Biuro Rachunkowe „Bilans”"));
}

TEST_F(BiuroTest, CancellingTheDialogSavesNothing) {
    WhileModal([] { MainForm->BiuroMnu->trigger(); },
               [](QWidget* form) {
                   auto* dialog = qobject_cast<TBiuroFrm*>(form);
                   ASSERT_NE(dialog, nullptr);
                   dialog->FNazwa->setText(QStringLiteral("Biuro"));
                   dialog->CancelBtn->click();
               });
    EXPECT_EQ(Rows(), 0);
}

} // namespace
