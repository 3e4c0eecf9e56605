// One declaration the whole way through the real windows on the embedded database: the
// main window, a company, its VAT-7 declarations of 2006, "Dodaj", March, amounts typed,
// "Zapisz"; the list then shows the new declaration selected with its amount due, and
// reopening it shows what was typed.

#include "RoadSteps.h"
#include "ShellFixture.h"
#include "shell/RadioGroup.h"
#include "shell/TEwidarFrm.h"
#include "shell/TWyborMiesFrm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace road;

namespace {

class DeclarationRoadTest : public ShellFixture {};

QString ListCell(int column) {
    const QAbstractItemModel* m = EwidarFrm->MainGrid->model();
    return m->data(m->index(EwidarFrm->MainSource().CurrentIndex(), column)).toString();
}

TEST_F(DeclarationRoadTest, AVat7MadeFromTheMainWindowIsListedAndReopensWithItsValues) {
    FillDatabase(
        {{QStringLiteral("insert into FIRMY (PODATID, NAZWA, NIP, MIASTO) values (:ID, :N, :NIP, :M)"),
          {{5001, QStringLiteral("Beta Sp. z o.o."), QStringLiteral("123-456-32-18"),
            QStringLiteral("Gdańsk")}}},
         {QStringLiteral("insert into PITY (PITID, SYMBOL, WERSJA, ROK, MIES, PODATID, FIRMA, DATA_WPR) "
                         "values (:ID, 'V7', '9', 2006, :M, 5001, 'T', '2006-02-20')"),
          {{9001, 1}, {9002, 2}}},
         // Declarations made later draw higher ids, as in the office's database.
         {QStringLiteral("alter sequence GEN_PITID restart with 9100")}});
    ASSERT_TRUE(Start());
    MainForm->show();
    MainForm->PageControl1->setCurrentWidget(MainForm->TabFirma);
    QString period, amountDue, reopened47, reopened29;
    int rowsAfterSave = 0;
    RunModalSteps([] { MainForm->EwidarBtn->click(); },
                  {{"TEwidarFrm",
                    [](QWidget*) {
                        EwidarFrm->FEwidar->setCurrentText(QStringLiteral("VAT-7"));
                        EwidarFrm->FRok->setValue(2006);
                        Later(EwidarFrm, [] { EwidarFrm->InsertBtn->click(); });
                    }},
                   {"TWyborMiesFrm",
                    [](QWidget* w) {
                        auto* chooser = static_cast<TWyborMiesFrm*>(w);
                        EXPECT_EQ(chooser->GetMonth(), 3); // the month after the last listed
                        chooser->FMies->SetItemIndex(2);   // March
                        chooser->OkBtn->click();
                    }},
                   {"Vat7_9Frm",
                    [](QWidget* screen) {
                        QApplication::setActiveWindow(screen);
                        Type(screen, "F29", "2200", false);
                        Type(screen, "F47", "200", false);
                        // Saved from the keyboard while the last amount is still being typed.
                        screen->findChild<QPushButton*>(QStringLiteral("PostBtn"))->click();
                    }},
                   {"TEwidarFrm",
                    [&](QWidget*) {
                        rowsAfterSave = EwidarFrm->MainGrid->model()->rowCount();
                        period = ListCell(3);
                        amountDue = ListCell(5);
                        Later(EwidarFrm, [] { EwidarFrm->EditBtn->click(); });
                    }},
                   {"Vat7_9Frm", [&](QWidget* screen) {
                        reopened29 = Shown(screen, "F29");
                        reopened47 = Shown(screen, "F47");
                        static_cast<QDialog*>(screen)->reject();
                    }}});
    EXPECT_EQ(rowsAfterSave, 3);
    EXPECT_EQ(period, QStringLiteral("3"));
    EXPECT_EQ(amountDue, QStringLiteral("2\u00A0000,00 zł"));
    EXPECT_EQ(reopened29, QStringLiteral("2 200"));
    EXPECT_EQ(reopened47, QStringLiteral("200"));
    EXPECT_EQ(
        Scalar(QStringLiteral("select DoZaplaty from Pity where Symbol = 'V7' and Mies = 3")).AsString(),
        QStringLiteral("2000.00"));
}

} // namespace
