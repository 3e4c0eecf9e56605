// A PIT-5L the whole way through the real windows on the embedded database: the main
// window, a taxpayer whose November declaration of the year before names a business, the
// PIT-5L declarations of 2007, "Dodaj", January: the new declaration comes prefilled from
// the year before; the current month typed, the ">" pressed, "Zapisz"; the list shows it
// with its amount due; "Popraw" shows what was saved; "Podgląd" builds its three pages;
// "Nadruk" prints them into one PDF file with the values at their places.

#include "RoadSteps.h"
#include "ShellFixture.h"
#include "records/CurrentPit.h"
#include "records/pit/TPit5L_3.h"
#include "reports/CompositeReport.h"
#include "shell/RadioGroup.h"
#include "shell/TDrukFrm.h"
#include "shell/TEwidarFrm.h"
#include "shell/TWyborMiesFrm.h"
#include "support/PdfReading.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cmath>

using namespace currency_literals;

namespace {

class Pit5LRoadTest : public ShellFixture {};

constexpr int Client = 5001;

void Enter(QWidget* screen, const char* name, const char* text) {
    auto* edit = screen->findChild<QLineEdit*>(QLatin1String(name));
    ASSERT_NE(edit, nullptr) << name;
    auto* pages = screen->findChild<QTabWidget*>(QStringLiteral("PageControl"));
    for (int i = 0; pages && i < pages->count(); ++i)
        if (pages->widget(i)->isAncestorOf(edit))
            pages->setCurrentIndex(i);
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, QLatin1String(text));
    QTest::keyClick(edit, Qt::Key_Tab);
}

QString Shown(QWidget* screen, const char* name) {
    auto* edit = screen->findChild<QLineEdit*>(QLatin1String(name));
    return edit ? edit->text().replace(QChar(0x00A0), QLatin1Char(' ')) : QString();
}

QString ListCell(int column) {
    const QAbstractItemModel* m = EwidarFrm->MainGrid->model();
    return m->data(m->index(EwidarFrm->MainSource().CurrentIndex(), column)).toString();
}

TEST_F(Pit5LRoadTest, AJanuaryPit5LIsPrefilledSavedReopenedPreviewedAndPrinted) {
    const bool pdfTools = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    FillDatabase({{QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1) values (:ID, :N, 'Jan')"),
                   {{Client, QStringLiteral("Kowalski")}}}});
    ASSERT_TRUE(Start());
    {
        // November of the year before names the business and its share.
        TPit5L_3 november;
        november.Load(Client, 2006, 11);
        november.P45 = QStringLiteral("Hurtownia Łan");
        november.SetValue(47, 50_zl);
        november.Save();
    }
    MainForm->show();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pit5l.pdf"));
    QString prefilledName, prefilledShare, period, amountDue, reopened19, reopenedName;
    int reopenedCount = -1;
    QStringList previews;
    const auto previous = TQRCompositeReport::SetPreviewFunction([&](TQRCompositeReport& report) {
        previews << QStringLiteral("%1 %2").arg(report.ReportTitle).arg(report.Reports().size());
    });
    std::vector<ModalStep> steps = {
        {"TEwidarFrm",
         [](QWidget*) {
             EwidarFrm->FEwidar->setCurrentText(QStringLiteral("PIT-5L"));
             EwidarFrm->FRok->setValue(2007);
             Later(EwidarFrm, [] { EwidarFrm->InsertBtn->click(); });
         }},
        {"TWyborMiesFrm",
         [](QWidget* w) {
             auto* chooser = static_cast<TWyborMiesFrm*>(w);
             chooser->FMies->SetItemIndex(0); // January
             chooser->OkBtn->click();
         }},
        {"Pit5L_3Frm",
         [&](QWidget* screen) {
             QApplication::setActiveWindow(screen);
             prefilledName = Shown(screen, "F45");
             prefilledShare = Shown(screen, "F47");
             Enter(screen, "FPrzych1AktMies", "1000");
             screen->findChild<QToolButton*>(QStringLiteral("PrzeliczBtn"))->click();
             auto* count = screen->findChild<QSpinBox*>(QStringLiteral("F79"));
             ASSERT_NE(count, nullptr);
             count->setValue(1);
             screen->findChild<QPushButton*>(QStringLiteral("PostBtn"))->click();
         }},
        {"TEwidarFrm", [&](QWidget*) {
             period = ListCell(3);
             amountDue = ListCell(5);
             Later(EwidarFrm, [] { EwidarFrm->EditBtn->click(); });
         }}};
    for (ModalStep& s : road::ReadPreviewPrint(
             "Pit5L_3Frm",
             [&](QWidget* screen) {
                 reopened19 = Shown(screen, "F19");
                 reopenedName = Shown(screen, "F45");
                 if (auto* count = screen->findChild<QSpinBox*>(QStringLiteral("F79")))
                     reopenedCount = count->value();
             },
             pdf, 3))
        steps.push_back(std::move(s));
    RunModalSteps([] { MainForm->EwidarBtn->click(); }, std::move(steps));
    TQRCompositeReport::SetPreviewFunction(previous);

    EXPECT_EQ(prefilledName, QStringLiteral("Hurtownia Łan"));
    EXPECT_EQ(prefilledShare, QStringLiteral("50,00 %"));
    EXPECT_EQ(period, QStringLiteral("1"));
    // 1000 zł of income at 19 %: the advance of January.
    EXPECT_EQ(amountDue, QStringLiteral("190,00 zł"));
    EXPECT_EQ(reopened19, QStringLiteral("1 000,00"));
    EXPECT_EQ(reopenedName, QStringLiteral("Hurtownia Łan"));
    EXPECT_EQ(reopenedCount, 1);
    EXPECT_EQ(previews, QStringList({"PIT-5L 3"}));
    EXPECT_EQ(CurrentPit5L_3->Mies, 1);
    EXPECT_EQ(CurrentPit5L_3->GetValue(41), 190_zl);

    if (!pdfTools)
        return;
    ASSERT_EQ(pdf_reading::PageCount(pdf), 3);
    // Page 3: the business's name at its place, in capitals; the count of PIT-5/A ending
    // at its place.
    const auto words = pdf_reading::WordsOf(pdf, 3);
    const auto near = [&](const QString& text, double x, double y, bool right) {
        return std::any_of(words.begin(), words.end(), [&](const pdf_reading::Word& w) {
            return w.Text == text && std::abs((right ? w.Right : w.Left) - x) <= 0.5 &&
                   std::abs(w.Top - y) <= 0.5;
        });
    };
    EXPECT_TRUE(near(QStringLiteral("HURTOWNIA"), 18, 32.5, false));
    EXPECT_TRUE(near(QStringLiteral("1"), 73, 134, true));
}

} // namespace
