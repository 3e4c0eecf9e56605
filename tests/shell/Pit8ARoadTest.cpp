// PIT-8A, PIT-11/8B and PIT-13 the whole way through the declarations list on the embedded
// database: "&Dodaj" (with the month for the monthly kinds), an amount and a name typed,
// "&Zapisz"; the list shows the new declaration; "&Popraw" shows what was typed; "P&odgląd"
// joins the two report pages; "&Nadruk" sends both sheets into a PDF file with the amount
// at its place, naming no value in a margin.

#include "shell/TEwidarFrm.h"

// Before any header that declares the window system's names (X11's Display).
#include "ModalSteps.h"
#include "platform/PrinterCanvas.h"
#include "reports/CompositeReport.h"
#include "screens/ScreenTesting.h"
#include "shell/RadioGroup.h"
#include "shell/TDrukFrm.h"
#include "shell/TWyborMiesFrm.h"
#include "support/PdfReading.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

namespace {

struct Road {
    const char* Kind;   // as the list offers it
    bool Company;       // the client is a company, else a taxpayer
    bool Monthly;       // "&Dodaj" asks for the month
    const char* Screen; // the screen's window name
    const char* Amount; // an amount edit, and what is typed into it
    const char* Typed;
    const char* Text; // a text edit, and what is typed into it
    const char* Name;
    const char* Printed; // the amount as the overprint prints it
    double X, Y;         // where it ends on sheet 2 or 1 (mm)
    int Sheet;
};

const Road Roads[] = {
    {"PIT-8A", true, true, "Pit8AFrm", "F52", "1234,5", "F55", "Nowak", "234,50", 198, 167, 2},
    {"PIT-11/8B", true, false, "Pit11Frm", "F37", "4321", "FNazwisko", "Żak", "321,00", 200, 49, 2},
    {"PIT-13", false, true, "Pit13Frm", "F20", "5000", "FUlica", "Długa", "000,00", 107, 181, 1},
};

void PrintTo(const Road& r, std::ostream* os) {
    *os << r.Kind;
}

class Pit8ARoadTest : public ScreenTest, public ::testing::WithParamInterface<Road> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        list_ = std::make_unique<TEwidarFrm>();
    }
    void TearDown() override {
        list_.reset();
        ScreenTest::TearDown();
    }

    std::unique_ptr<TEwidarFrm> list_;
};

// Types as the user does, leaving the focus in the edit.
void TypeInto(QWidget* screen, const char* name, const QString& text) {
    auto* edit = screen->findChild<QLineEdit*>(QLatin1String(name));
    ASSERT_NE(edit, nullptr) << name;
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    edit->insert(text);
}

QString Showing(QWidget* screen, const char* name) {
    auto* edit = screen->findChild<QLineEdit*>(QLatin1String(name));
    return edit ? edit->text().replace(QChar(0x00A0), QLatin1Char(' ')) : QString();
}

TEST_P(Pit8ARoadTest, MadeFromTheListReopenedPreviewedAndPrinted) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const Road& road = GetParam();
    const int client = road.Company ? AddCompany() : AddTaxpayer();
    OpenRegister(road.Company).Rows.Locate(QStringLiteral("PODATID"), client);
    const QString screenName = QString::fromLatin1(road.Screen);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("road.pdf"));
    CurrentPrinter().setOutputFileName(pdf);
    QStringList previews;
    const auto previous = TQRCompositeReport::SetPreviewFunction([&](TQRCompositeReport& report) {
        previews << QStringLiteral("%1 %2").arg(report.ReportTitle).arg(report.Reports().size());
    });
    int rows = 0;
    QString reopenedAmount, reopenedText;

    std::vector<ModalStep> steps = {{"TEwidarFrm", [&](QWidget*) {
                                         list_->FRok->setValue(2006);
                                         list_->FEwidar->setCurrentText(QString::fromUtf8(road.Kind));
                                         Later(list_.get(), [this] { list_->InsertBtn->click(); });
                                     }}};
    if (road.Monthly)
        steps.push_back({"TWyborMiesFrm", [](QWidget* w) {
                             auto* chooser = static_cast<TWyborMiesFrm*>(w);
                             chooser->FMies->SetItemIndex(4); // May
                             chooser->OkBtn->click();
                         }});
    steps.push_back({road.Screen, [&](QWidget* screen) {
                         QApplication::setActiveWindow(screen);
                         TypeInto(screen, road.Text, QString::fromUtf8(road.Name));
                         TypeInto(screen, road.Amount, QString::fromUtf8(road.Typed));
                         // Saved while the amount is still being typed.
                         screen->findChild<QPushButton*>(QStringLiteral("PostBtn"))->click();
                     }});
    steps.push_back({"TEwidarFrm", [&](QWidget*) {
                         rows = list_->MainGrid->model()->rowCount();
                         Later(list_.get(), [this] { list_->EditBtn->click(); });
                     }});
    steps.push_back({road.Screen, [&](QWidget* screen) {
                         reopenedAmount = Showing(screen, road.Amount);
                         reopenedText = Showing(screen, road.Text);
                         static_cast<QDialog*>(screen)->reject();
                     }});
    steps.push_back({"TEwidarFrm", [&](QWidget*) {
                         list_->PreviewBtn->click();
                         Later(list_.get(), [this] { list_->PrintBtn->click(); });
                     }});
    steps.push_back({"DrukFrm", [](QWidget* w) {
                         auto* dialog = static_cast<TDrukFrm*>(w);
                         dialog->EdStr[0]->setChecked(true);
                         dialog->EdStr[1]->setChecked(true);
                         dialog->PrintBtn->click();
                     }});
    RunModalSteps([&] { list_->Execute(client, road.Company); }, std::move(steps));
    TQRCompositeReport::SetPreviewFunction(previous);
    CurrentPrinter().setOutputFileName(QString());

    EXPECT_EQ(rows, 1);
    EXPECT_FALSE(reopenedAmount.isEmpty());
    EXPECT_EQ(reopenedText, QString::fromUtf8(road.Name));
    EXPECT_EQ(previews, QStringList{QString::fromUtf8(road.Kind) + QStringLiteral(" 2")});
    // A PDF file loses nothing in the margins of its page: nothing is named.
    for (const auto& message : Shown().Messages())
        ADD_FAILURE() << message.text.toStdString();
    ASSERT_EQ(pdf_reading::PageCount(pdf), 2);
    const std::vector<pdf_reading::Word> words = pdf_reading::WordsOf(pdf, road.Sheet);
    const bool placed = std::any_of(words.begin(), words.end(), [&](const pdf_reading::Word& w) {
        return w.Text == QString::fromUtf8(road.Printed) && std::abs(w.Right - road.X) <= 0.1 &&
               std::abs(w.Top - road.Y) <= 0.1;
    });
    EXPECT_TRUE(placed) << road.Printed;
}

INSTANTIATE_TEST_SUITE_P(Kinds, Pit8ARoadTest, ::testing::ValuesIn(Roads),
                         [](const ::testing::TestParamInfo<Road>& param) {
                             QString name = QString::fromLatin1(param.param.Kind);
                             name.remove(QLatin1Char('-')).remove(QLatin1Char('/'));
                             return name.toStdString();
                         });

} // namespace
