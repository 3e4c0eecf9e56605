// PCC-1 and PCC-2 the whole way through the real windows on the embedded database: the main
// window, a company, its one-off declarations, "Dodaj": the screen is filled, the last value
// saved from the keyboard while still being typed; "Popraw" shows what was saved;
// "Podgląd" builds the report pages; "Nadruk" prints every sheet into one PDF file with the
// values at the form's places.

#include "RoadSteps.h"
#include "ShellFixture.h"
#include "reports/CompositeReport.h"
#include "shell/TDrukFrm.h"
#include "shell/TEwidarFrm.h"
#include "support/PdfReading.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace road;

namespace {

class PccRoadTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        FillDatabase(
            {{QStringLiteral("insert into FIRMY (PODATID, NAZWA, NIP, MIASTO) values (:ID, :N, :NIP, :M)"),
              {{5001, QStringLiteral("Łąka Sp. z o.o."), QStringLiteral("123-456-32-18"),
                QStringLiteral("Gdańsk")}}}});
        ASSERT_TRUE(Start());
        MainForm->show();
        MainForm->PageControl1->setCurrentWidget(MainForm->TabFirma);
        previous_ = TQRCompositeReport::SetPreviewFunction([this](TQRCompositeReport& report) {
            previews << QStringLiteral("%1 %2").arg(report.ReportTitle).arg(report.Reports().size());
        });
    }
    void TearDown() override {
        TQRCompositeReport::SetPreviewFunction(previous_);
        ShellFixture::TearDown();
    }

    // Makes a declaration of the kind through its screen (fill) with the list on 2006, so that
    // it is of the edition whose places the tests expect whatever later editions the table
    // holds; reopens it (read), previews it and prints its `sheets` into the PDF file.
    void Road(const char* kind, const char* screenName, int sheets, std::function<void(QWidget*)> fill,
              std::function<void(QWidget*)> read) {
        std::vector<ModalStep> steps =
            NewDeclaration(QString::fromLatin1(kind), screenName, std::move(fill), 2006);
        for (ModalStep& s : ReopenPreviewPrint(screenName, std::move(read), pdf, sheets))
            steps.push_back(std::move(s));
        RunModalSteps([] { MainForm->EwidarBtn->click(); }, std::move(steps));
    }

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pcc.pdf"));
    QStringList previews;

private:
    std::function<void(TQRCompositeReport&)> previous_;
};

TEST_F(PccRoadTest, APcc1IsMadeSavedReopenedPreviewedAndPrinted) {
    QString tax, reopened42, reopened86;
    Road(
        "PCC-1", "Pcc1Frm", 4,
        [&](QWidget* screen) {
            Type(screen, "F42", "10000");
            Type(screen, "F43", "2");
            tax = Shown(screen, "F44Lbl");
            // Saved from the keyboard while the surname is still being typed.
            Type(screen, "F86", "Nowak", false);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        },
        [&](QWidget* screen) {
            reopened42 = Shown(screen, "F42");
            reopened86 = Shown(screen, "F86");
        });
    EXPECT_EQ(tax, QStringLiteral("200,00 zł"));
    EXPECT_EQ(reopened42, QStringLiteral("10 000"));
    EXPECT_EQ(reopened86, QStringLiteral("Nowak"));
    EXPECT_EQ(previews, QStringList({"PCC-1 4"}));
    ExpectPrinted(pdf, 4,
                  {{1, "ŁĄKA", 19, 127, false},
                   {2, "000", 121, 203, true},
                   {2, "200,00", 198, 203, true},
                   {3, "200,00", 197, 160, true},
                   {3, "NOWAK", 101, 246.5, false}});
}

// Rates keep their decimals the whole way: typed, left twice, saved, reopened, previewed
// and printed, and the tax is that of the exact rate.
TEST_F(PccRoadTest, APcc1RateKeepsItsDecimals) {
    QStringList typed, reopened, previewed;
    TQRCompositeReport::SetPreviewFunction([&](TQRCompositeReport& report) {
        TQuickRep& page2 = *report.Reports().at(1);
        page2.BeforePrint();
        for (const char* name : {"F49", "F61"})
            previewed << page2.Find<TQRTextBox>(QString::fromLatin1(name))->Text;
    });
    const auto read = [](QWidget* screen, QStringList& into) {
        for (const char* name : {"F49", "F50Lbl", "F61", "F62Lbl"})
            into << Shown(screen, name);
    };
    Road(
        "PCC-1", "Pcc1Frm", 4,
        [&](QWidget* screen) {
            Type(screen, "F48", "1.234.567");
            Type(screen, "F49", "0,5");
            Type(screen, "F60", "1000");
            Type(screen, "F61", "0,1");
            for (const char* name : {"F49", "F61"}) { // entered and left again
                Focus(screen, name);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            read(screen, typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        },
        [&](QWidget* screen) { read(screen, reopened); });
    const QStringList shown = {"0,5 %", "6 172,80 zł", "0,1 %", "1,00 zł"};
    EXPECT_EQ(typed, shown);
    EXPECT_EQ(reopened, shown);
    EXPECT_EQ(previewed, QStringList({"0,5 % ", "0,1 % "}));
    ExpectPrinted(pdf, 4,
                  {{2, "0,5", 148, 220, true},
                   {2, "172,80", 198, 220, true},
                   {2, "0,1", 148, 262.5, true},
                   {2, "1,00", 198, 262.5, true}});
}

TEST_F(PccRoadTest, APcc2IsMadeSavedReopenedPreviewedAndPrinted) {
    QString toPay, reopened31, reopened33;
    Road(
        "PCC-2", "Pcc2Frm", 1,
        [&](QWidget* screen) {
            Type(screen, "F29", "1000");
            Type(screen, "F30", "150");
            toPay = Shown(screen, "F31Lbl");
            Type(screen, "F33", "Kowalska", false);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        },
        [&](QWidget* screen) {
            reopened31 = Shown(screen, "F31Lbl");
            reopened33 = Shown(screen, "F33");
        });
    EXPECT_EQ(toPay, QStringLiteral("850,00 zł"));
    EXPECT_EQ(reopened31, QStringLiteral("850,00 zł"));
    EXPECT_EQ(reopened33, QStringLiteral("Kowalska"));
    EXPECT_EQ(previews, QStringList({"PCC-2 1"}));
    ExpectPrinted(pdf, 1, {{1, "850,00", 188, 189.5, true}, {1, "KOWALSKA", 81, 207, false}});
}

} // namespace
