// A PIT-4 the whole way through the real windows on the embedded database: the main window,
// a company, its PIT-4 declarations of 2006, "Dodaj", March: the new declaration comes with
// the company's name and box 1 of position 7; a row of part C typed, the last amount saved
// from the keyboard while still being typed; the list shows it with its amount due;
// "Popraw" shows what was saved; "Podgląd" builds its two pages; "Nadruk" prints them into
// one PDF file with the values at their places.

#include "RoadSteps.h"
#include "ShellFixture.h"
#include "records/CurrentPit.h"
#include "records/pit/TPit4_17.h"
#include "reports/CompositeReport.h"
#include "shell/RadioGroup.h"
#include "shell/TDrukFrm.h"
#include "shell/TEwidarFrm.h"
#include "shell/TWyborMiesFrm.h"
#include "support/PdfReading.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace currency_literals;

using namespace road;

namespace {

class Pit4RoadTest : public ShellFixture {};

QString ListCell(int column) {
    const QAbstractItemModel* m = EwidarFrm->MainGrid->model();
    return m->data(m->index(EwidarFrm->MainSource().CurrentIndex(), column)).toString();
}

TEST_F(Pit4RoadTest, APit4IsMadeSavedReopenedPreviewedAndPrinted) {
    const bool pdfTools = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    FillDatabase(
        {{QStringLiteral("insert into FIRMY (PODATID, NAZWA, NIP, MIASTO) values (:ID, :N, :NIP, :M)"),
          {{5001, QStringLiteral("Łąka Sp. z o.o."), QStringLiteral("123-456-32-18"),
            QStringLiteral("Gdańsk")}}}});
    ASSERT_TRUE(Start());
    MainForm->show();
    MainForm->PageControl1->setCurrentWidget(MainForm->TabFirma);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pit4.pdf"));
    QString prefilledName, period, amountDue, reopened20, reopened21;
    bool prefilledBox = false;
    QStringList previews;
    const auto previous = TQRCompositeReport::SetPreviewFunction([&](TQRCompositeReport& report) {
        previews << QStringLiteral("%1 %2").arg(report.ReportTitle).arg(report.Reports().size());
    });
    std::vector<ModalStep> steps = {
        {"TEwidarFrm",
         [](QWidget*) {
             EwidarFrm->FEwidar->setCurrentText(QStringLiteral("PIT-4"));
             EwidarFrm->FRok->setValue(2006);
             Later(EwidarFrm, [] { EwidarFrm->InsertBtn->click(); });
         }},
        {"TWyborMiesFrm",
         [](QWidget* w) {
             auto* chooser = static_cast<TWyborMiesFrm*>(w);
             chooser->FMies->SetItemIndex(2); // March
             chooser->OkBtn->click();
         }},
        {"Pit4_17Frm",
         [&](QWidget* screen) {
             QApplication::setActiveWindow(screen);
             if (auto* name = screen->findChild<QPlainTextEdit*>(QStringLiteral("FNazwa")))
                 prefilledName = name->toPlainText();
             if (auto* box = screen->findChild<QCheckBox*>(QStringLiteral("F7_1")))
                 prefilledBox = box->isChecked();
             Type(screen, "F19", "2");
             Type(screen, "F20", "6000,50");
             // Saved from the keyboard while the advance is still being typed.
             Type(screen, "F21", "800", false);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         }},
        {"TEwidarFrm", [&](QWidget*) {
             period = ListCell(3);
             amountDue = ListCell(5);
             Later(EwidarFrm, [] { EwidarFrm->EditBtn->click(); });
         }}};
    for (ModalStep& s : road::ReadPreviewPrint(
             "Pit4_17Frm",
             [&](QWidget* screen) {
                 reopened20 = Shown(screen, "F20");
                 reopened21 = Shown(screen, "F21");
             },
             pdf, 2))
        steps.push_back(std::move(s));
    RunModalSteps([] { MainForm->EwidarBtn->click(); }, std::move(steps));
    TQRCompositeReport::SetPreviewFunction(previous);

    EXPECT_EQ(prefilledName, QStringLiteral("Łąka Sp. z o.o."));
    EXPECT_TRUE(prefilledBox);
    EXPECT_EQ(period, QStringLiteral("3"));
    EXPECT_EQ(amountDue, QStringLiteral("800,00 zł"));
    EXPECT_EQ(reopened20, QStringLiteral("6 000,50"));
    EXPECT_EQ(reopened21, QStringLiteral("800"));
    EXPECT_EQ(previews, QStringList({"PIT-4 2"}));
    EXPECT_EQ(CurrentPit4_17->Mies, 3);
    EXPECT_EQ(CurrentPit4_17->GetValue(53), 800_zl);

    if (!pdfTools)
        return;
    ASSERT_EQ(pdf_reading::PageCount(pdf), 2);
    const auto near = [](const std::vector<pdf_reading::Word>& words, const QString& text, double x, double y,
                         bool right) {
        return std::any_of(words.begin(), words.end(), [&](const pdf_reading::Word& w) {
            return w.Text == text && std::abs((right ? w.Right : w.Left) - x) <= 0.5 &&
                   std::abs(w.Top - y) <= 0.5;
        });
    };
    // Page 1: the name in capitals, the advance of row 1 at the form's places; page 2: the
    // amount to pay.
    const auto page1 = pdf_reading::WordsOf(pdf, 1), page2 = pdf_reading::WordsOf(pdf, 2);
    EXPECT_TRUE(near(page1, QStringLiteral("ŁĄKA"), 21, 120, false));
    EXPECT_TRUE(near(page1, QStringLiteral("800"), 199, 194, true));
    EXPECT_TRUE(near(page2, QStringLiteral("800,00"), 196.5, 101.5, true));
}

} // namespace
