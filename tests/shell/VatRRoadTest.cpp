// The VAT notices the whole way through the real windows on the embedded database: a
// company's VAT-R made from the list ("Dodaj"), saved from the keyboard, given its VAT-R/UE
// ("Dodaj" of the attachments; a second one is refused), reopened ("Popraw"), previewed
// ("Podgląd", both) and the attachment overprinted into a PDF file ("Nadruk"); and a VAT-Z
// made, reopened, previewed and overprinted.

#include "RoadSteps.h"
#include "ShellFixture.h"
#include "records/CurrentVat.h"
#include "records/vat/TVatRUE.h"
#include "records/vat/TVatZ_4.h"
#include "records/vat/VatRForm.h"
#include "reports/CompositeReport.h"
#include "shell/EditionRows.h"
#include "shell/TDrukFrm.h"
#include "shell/TEwidarFrm.h"
#include "support/PdfReading.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <type_traits>

using namespace road;

namespace {

// The window of the VAT-R "Dodaj" makes, named after the form and its record's edition
// ("VatR_7Frm"): a VAT-R has no year, so it is the newest edition of the table of editions.
QByteArray NewVatRScreen() {
    // Starts below zero so that an edition numbered 0 would still be taken. With no rows at all
    // the name stays empty.
    int newest = -1;
    QByteArray name;
    declaration_forms::RowsOfKind<VatRForm>(Kind::VatR, [&](const auto& row) {
        using R = std::remove_cvref_t<decltype(**row.Current)>;
        // The record's type is taken from what Current leads to, so the static Wersja is read
        // without needing a record. The comparison is strict: of two equal editions the first one
        // met stays.
        if (const int n = EditionNumber(QString::fromLatin1(R::Wersja)); n > newest) {
            newest = n;
            name = "VatR_" + QByteArray(R::Wersja) + "Frm";
        }
    });
    return name;
}

// Replaces the preview of composite reports with a log. A preview adds its title and its number of
// reports to previews, for example "VAT-R 2", so that the road goes on without a preview window to
// close.
class VatRRoadTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The preview function is static and this one captures the fixture, so the former one is
        // kept to be put back in TearDown. Left installed, it would let a later report write into
        // a destroyed fixture.
        previous_ = TQRCompositeReport::SetPreviewFunction([this](TQRCompositeReport& report) {
            previews << QStringLiteral("%1 %2").arg(report.ReportTitle).arg(report.Reports().size());
        });
    }
    void TearDown() override {
        TQRCompositeReport::SetPreviewFunction(previous_);
        ShellFixture::TearDown();
    }

    // The company, the list of its declarations open on the kind.
    void StartWithCompany() {
        // The company is stored before Start, so it is there when the main window comes up. Its
        // name has Polish letters, which carries them through the screens and into the PDF.
        FillDatabase(
            {{QStringLiteral("insert into FIRMY (PODATID, NAZWA, NIP, MIASTO) values (:ID, :N, :NIP, :M)"),
              {{5001, QStringLiteral("Łąka Sp. z o.o."), QStringLiteral("123-456-32-18"),
                QStringLiteral("Gdańsk")}}}});
        ASSERT_TRUE(Start());
        MainForm->show();
        MainForm->PageControl1->setCurrentWidget(MainForm->TabFirma);
    }

    QStringList previews;
    // The PDF files go here and are removed together with the fixture.
    QTemporaryDir dir;

private:
    std::function<void(TQRCompositeReport&)> previous_;
};

TEST_F(VatRRoadTest, AVatRWithItsVatRUEIsMadeReopenedPreviewedAndPrinted) {
    StartWithCompany();
    const QString pdf = dir.filePath(QStringLiteral("vatrue.pdf"));
    QString prefilledName, attachmentName, reopenedOffice, reopenedSurname;
    int attachments = 0;
    // Held in a local because two steps are given the pointer from constData(), which must stay
    // valid while they are used.
    const QByteArray vatR = NewVatRScreen();
    // Steps are listed in the order the windows come up, so the list TEwidarFrm appears again
    // whenever a screen closes. A click that opens a modal window would not return until that
    // window closes, so those go through Later and the step can end first; clicks that open
    // nothing are made directly.
    std::vector<ModalStep> steps = {
        {"TEwidarFrm",
         [](QWidget*) {
             EwidarFrm->FEwidar->setCurrentText(QStringLiteral("VAT-R"));
             Later(EwidarFrm, [] { EwidarFrm->InsertBtn->click(); });
         }},
        {vatR.constData(),
         [&](QWidget* screen) {
             // Without an active window there is no focus widget, and the Return key below is sent
             // to exactly that.
             QApplication::setActiveWindow(screen);
             prefilledName = Shown(screen, "FNazwa");
             Type(screen, "FUrzad", "US Gdansk");
             Click(screen, "F38_1");
             // Saved from the keyboard while the surname is still being typed.
             Type(screen, "F40", "Nowak", false);
             // Return goes to the editor still in use, so the save has to take in the unfinished
             // surname; the reopened screen shows whether it did.
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         }},
        {"TEwidarFrm", [](QWidget*) { Later(EwidarFrm, [] { EwidarFrm->DodajZalaczBtn->click(); }); }},
        {"VatRUE_1Frm",
         [&](QWidget* screen) {
             QApplication::setActiveWindow(screen);
             attachmentName = Shown(screen, "FNazwa");
             Click(screen, "F2_1");
             Click(screen, "F4_1");
             // Typed as digits alone, day first: 01052006 must arrive as 1 May 2006.
             Type(screen, "F5", "01052006");
             screen->findChild<QPushButton*>(QStringLiteral("PostBtn"))->click();
         }},
        {"TEwidarFrm",
         [&](QWidget*) {
             // Counted before the second attempt, so 1 means that the first attachment was stored
             // and is listed.
             attachments = EwidarFrm->DetailGrid->model()->rowCount();
             // A second VAT-R/UE is refused with a warning, and nothing opens.
             EwidarFrm->DodajZalaczBtn->click();
             Later(EwidarFrm, [] { EwidarFrm->EditBtn->click(); });
         }},
        {vatR.constData(),
         [&](QWidget* screen) {
             reopenedOffice = Shown(screen, "FUrzad");
             reopenedSurname = Shown(screen, "F40");
             // Leaves without saving; the values were read for comparison only.
             static_cast<QDialog*>(screen)->reject();
         }},
        {"TEwidarFrm",
         [](QWidget*) {
             // Both previews end in the log set up by the fixture, so these clicks return and the
             // print can follow in the same step.
             EwidarFrm->PreviewBtn->click();
             EwidarFrm->PodgladZalaczBtn->click();
             Later(EwidarFrm, [] { EwidarFrm->DrukujZalaczBtn->click(); });
         }},
    };
    // Continues from the click on DrukujZalaczBtn, which opens the print dialog these steps work
    // through.
    for (ModalStep& s : PrintSteps(pdf, 1))
        steps.push_back(std::move(s));
    // The steps fill the local variables by reference, so the checks can come only after this
    // call.
    RunModalSteps([] { MainForm->EwidarBtn->click(); }, std::move(steps));

    EXPECT_EQ(prefilledName, QStringLiteral("Łąka Sp. z o.o."));
    EXPECT_EQ(attachmentName, QStringLiteral("Łąka Sp. z o.o."));
    EXPECT_EQ(reopenedOffice, QStringLiteral("US Gdansk"));
    EXPECT_EQ(reopenedSurname, QStringLiteral("Nowak"));
    EXPECT_EQ(attachments, 1);
    // The last prompt must be the refusal of the second VAT-R/UE.
    EXPECT_EQ(prompt.LastText(), QStringLiteral("Nie można utworzyć kolejnej deklaracji VAT-R/UE. "));
    EXPECT_EQ(previews, QStringList({"VAT-R 2", "VAT-R/UE 1"}));
    // The current record still holds the attachment: the click on F4_1 became P4_1 and the text of
    // F5 became the date P5.
    EXPECT_TRUE(CurrentVatRUE->P4_1);
    EXPECT_EQ(CurrentVatRUE->P5, QDate(2006, 5, 1));
    // Counts in the table itself that the refused attempt left no second row behind.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from Pity where Symbol = 'VRUE'")).AsInteger(), 1);

    // The words in the PDF cannot be read without this tool. The checks above have already run, so
    // the test ends here rather than being skipped.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return;
    ASSERT_EQ(pdf_reading::PageCount(pdf), 1);
    const auto words = pdf_reading::WordsOf(pdf);
    // The company is stored as "Łąka" but expected on the form in capitals. Near looks around a
    // position, so the two X marks are told apart by where they stand.
    EXPECT_TRUE(Near(words, QStringLiteral("ŁĄKA"), 22.5, 83.5));
    EXPECT_TRUE(Near(words, QStringLiteral("X"), 26.5, 104.5));
    EXPECT_TRUE(Near(words, QStringLiteral("X"), 60.5, 76));
}

TEST_F(VatRRoadTest, AVatZIsMadeReopenedPreviewedAndPrinted) {
    StartWithCompany();
    const QString pdf = dir.filePath(QStringLiteral("vatz.pdf"));
    QString reopenedMonth, reopenedYear, reopenedOffice;
    // The same road without an attachment: the VAT-Z itself is reopened, previewed and printed.
    std::vector<ModalStep> steps = {
        {"TEwidarFrm",
         [](QWidget*) {
             EwidarFrm->FEwidar->setCurrentText(QStringLiteral("VAT-Z"));
             Later(EwidarFrm, [] { EwidarFrm->InsertBtn->click(); });
         }},
        {"VatZ_4Frm",
         [&](QWidget* screen) {
             QApplication::setActiveWindow(screen);
             Type(screen, "F22", "US Sopot");
             Click(screen, "F21_2");
             // Month and year have fields of their own and are read back separately after
             // reopening, as "4" and "2006".
             Type(screen, "F23a", "4");
             Type(screen, "F23b", "2006");
             screen->findChild<QPushButton*>(QStringLiteral("PostBtn"))->click();
         }},
        {"TEwidarFrm", [](QWidget*) { Later(EwidarFrm, [] { EwidarFrm->EditBtn->click(); }); }},
        {"VatZ_4Frm",
         [&](QWidget* screen) {
             reopenedOffice = Shown(screen, "F22");
             reopenedMonth = Shown(screen, "F23a");
             reopenedYear = Shown(screen, "F23b");
             static_cast<QDialog*>(screen)->reject();
         }},
        {"TEwidarFrm",
         [](QWidget*) {
             EwidarFrm->PreviewBtn->click();
             Later(EwidarFrm, [] { EwidarFrm->PrintBtn->click(); });
         }},
    };
    for (ModalStep& s : PrintSteps(pdf, 1))
        steps.push_back(std::move(s));
    RunModalSteps([] { MainForm->EwidarBtn->click(); }, std::move(steps));

    EXPECT_EQ(reopenedOffice, QStringLiteral("US Sopot"));
    EXPECT_EQ(reopenedMonth, QStringLiteral("4"));
    EXPECT_EQ(reopenedYear, QStringLiteral("2006"));
    EXPECT_EQ(previews, QStringList({"VAT-Z 1"}));
    // The second choice of F21 was clicked, so its flag must be set in the current record.
    EXPECT_TRUE(CurrentVatZ_4->P21_2);

    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return;
    ASSERT_EQ(pdf_reading::PageCount(pdf), 1);
    const auto words = pdf_reading::WordsOf(pdf);
    EXPECT_TRUE(Near(words, QStringLiteral("ŁĄKA"), 21, 110));
    // The month typed as 4 is printed as 04, one character to a cell. Its "0" at 95 and the
    // leading "2" of 2006 at 107.5 are therefore separate words on one line.
    EXPECT_TRUE(Near(words, QStringLiteral("0"), 95, 194.5));
    EXPECT_TRUE(Near(words, QStringLiteral("2"), 107.5, 194.5));
    EXPECT_TRUE(Near(words, QStringLiteral("X"), 85, 178));
}

} // namespace
