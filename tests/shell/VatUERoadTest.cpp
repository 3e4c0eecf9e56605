// A VAT-UE the whole way through the declarations list: "Dodaj" for the second quarter,
// a counterparty typed and picked, "Zapisz"; two VAT-UE/A sheets and one VAT-UE/B added as
// attachments, numbered in their kinds; the declaration reopened with its sheets counted;
// the declaration and a sheet previewed and overprinted into PDF files.

#include "ModalSteps.h"
#include "core/Lookups.h"
#include "records/vat/TVatUE.h"
#include "records/vat/TVatUEA.h"
#include "reports/CompositeReport.h"
#include "screens/ScreenTesting.h"
#include "shell/RadioGroup.h"
#include "shell/TDrukFrm.h"
#include "shell/TEwidarFrm.h"
#include "shell/TWyborKwartFrm.h"
#include "shell/TWyborZalaczFrm.h"
#include "support/PdfReading.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Owns the declarations list that the steps work on. It is built after the base's SetUp and
// destroyed before the base's TearDown, so that the window never outlives what the base set up for
// it.
class VatUERoadTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        list_ = std::make_unique<TEwidarFrm>();
    }
    void TearDown() override {
        // Released by hand, since a plain member would live on until after TearDown.
        list_.reset();
        ScreenTest::TearDown();
    }
    std::unique_ptr<TEwidarFrm> list_;
};

// Fills row 1 of the screen: its country picked, its VAT number and amount typed; saves.
ModalStep FillAndSave(const char* screenName, int firstRow, const char* code, const char* number,
                      const char* amount) {
    // The lambda copies the pointers, not the text, so the arguments must outlive the run; string
    // literals do. The three fields are numbered in a row: with firstRow 25 the country is F25,
    // the VAT number F26 and the amount F27.
    return {screenName, [=](QWidget* screen) {
                QApplication::setActiveWindow(screen);
                screen->findChild<TUECountry*>(QStringLiteral("F%1").arg(firstRow))
                    ->SetCountryCode(QString::fromLatin1(code));
                auto* numberEdit = screen->findChild<QLineEdit*>(QStringLiteral("F%1").arg(firstRow + 1));
                numberEdit->setFocus();
                QTest::keyClicks(numberEdit, QString::fromLatin1(number));
                auto* amountEdit = screen->findChild<QLineEdit*>(QStringLiteral("F%1").arg(firstRow + 2));
                amountEdit->setFocus();
                // Selects what the amount field already shows, so that typing replaces it instead
                // of adding digits to it.
                amountEdit->selectAll();
                QTest::keyClicks(amountEdit, QString::fromLatin1(amount));
                screen->findChild<QPushButton*>(QStringLiteral("PostBtn"))->click();
            }};
}

// The attachment chooser: the kind of the row given (0 VAT-UE/A, 1 VAT-UE/B).
ModalStep ChooseSheet(int row) {
    return {"TWyborZalaczFrm", [row](QWidget* w) {
                auto* chooser = static_cast<TWyborZalaczFrm*>(w);
                // The row must be selected before OK, which takes the selected row as the kind of
                // the new sheet.
                chooser->ZalaczBox->SetItemIndex(row);
                chooser->OkBtn->click();
            }};
}

// The print dialog: both pages into the PDF file.
std::vector<ModalStep> PrintToPdf(const QString& pdf) {
    // The print dialog comes up twice: first to tick the pages and ask for a file, then again,
    // after the file dialog is accepted, to print. The first click goes through Later because it
    // opens the file dialog on top.
    return {{"DrukFrm",
             [](QWidget* w) {
                 auto* dialog = static_cast<TDrukFrm*>(w);
                 dialog->EdStr[0]->setChecked(true);
                 dialog->EdStr[1]->setChecked(true);
                 Later(dialog, [dialog] { dialog->PdfBtn->click(); });
             }},
            {"PdfFileDialog",
             [pdf](QWidget* w) {
                 w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(pdf);
                 static_cast<QDialog*>(w)->accept();
             }},
            {"DrukFrm", [](QWidget* w) { static_cast<TDrukFrm*>(w)->PrintBtn->click(); }}};
}

bool HasWord(const QString& pdf, int page, const QString& text) {
    // Whole words are compared, so "900" is not found inside a longer number such as 1900.
    for (const pdf_reading::Word& w : pdf_reading::WordsOf(pdf, page))
        if (w.Text == text)
            return true;
    return false;
}

TEST_F(VatUERoadTest, AVatUEWithThreeSheetsIsSavedReopenedPreviewedAndPrinted) {
    // Checked before anything is created, since the test reads both PDF files at its end.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const int firma = AddCompany();
    QTemporaryDir dir;
    const QString mainPdf = dir.filePath(QStringLiteral("vatue.pdf"));
    const QString sheetPdf = dir.filePath(QStringLiteral("vatueb.pdf"));
    QStringList previews;
    // This function writes to the local previews, so the former one has to be put back before the
    // test ends.
    const auto previous = TQRCompositeReport::SetPreviewFunction([&](TQRCompositeReport& report) {
        previews << QStringLiteral("%1 %2").arg(report.ReportTitle).arg(report.Reports().size());
    });
    QString countA, countB;
    // Follows the order in which windows come up. Each of the three attachments is a round of its
    // own: the list, the chooser, the sheet's screen. Both sheet kinds open in VatUEAFrm, so its
    // three steps differ only in what they type. The numbers A1, A2 and B1 let the stored sheets
    // be recognised later.
    std::vector<ModalStep> steps = {
        {"TEwidarFrm",
         [this](QWidget*) {
             // Year and kind are set before "Dodaj"; with the quarter chosen in the next window
             // they identify the declaration looked up after the run.
             list_->FRok->setValue(2006);
             list_->FEwidar->setCurrentText(QStringLiteral("VAT-UE"));
             Later(list_.get(), [this] { list_->InsertBtn->click(); });
         }},
        {"TWyborKwartFrm",
         [](QWidget* w) {
             auto* chooser = static_cast<TWyborKwartFrm*>(w);
             chooser->SetQuarter(2);
             chooser->OkBtn->click();
         }},
        FillAndSave("VatUEFrm", 25, "DE", "811111111", "900"),
        {"TEwidarFrm", [this](QWidget*) { Later(list_.get(), [this] { list_->DodajZalaczBtn->click(); }); }},
        ChooseSheet(0),
        FillAndSave("VatUEAFrm", 9, "FR", "A1", "10"),
        {"TEwidarFrm", [this](QWidget*) { Later(list_.get(), [this] { list_->DodajZalaczBtn->click(); }); }},
        ChooseSheet(0),
        FillAndSave("VatUEAFrm", 9, "IT", "A2", "20"),
        {"TEwidarFrm", [this](QWidget*) { Later(list_.get(), [this] { list_->DodajZalaczBtn->click(); }); }},
        ChooseSheet(1),
        FillAndSave("VatUEAFrm", 9, "NL", "B1", "30"),
        {"TEwidarFrm", [this](QWidget*) { Later(list_.get(), [this] { list_->EditBtn->click(); }); }},
        {"VatUEFrm",
         [&](QWidget* screen) {
             // The counts are read from the reopened screen, which is then left without saving.
             countA = screen->findChild<QLabel*>(QStringLiteral("lZalA"))->text();
             countB = screen->findChild<QLabel*>(QStringLiteral("lZalB"))->text();
             static_cast<QDialog*>(screen)->reject();
         }},
        {"TEwidarFrm",
         [this](QWidget*) {
             list_->PreviewBtn->click();
             list_->PodgladZalaczBtn->click(); // the sheet added last: the VAT-UE/B
             Later(list_.get(), [this] { list_->PrintBtn->click(); });
         }},
    };
    // Printing the declaration comes first; its steps follow the click on PrintBtn just above.
    for (const ModalStep& s : PrintToPdf(mainPdf))
        steps.push_back(s);
    // Back on the list after the first print, the attachment is printed to a file of its own by
    // the same steps.
    steps.push_back({"TEwidarFrm",
                     [this](QWidget*) { Later(list_.get(), [this] { list_->DrukujZalaczBtn->click(); }); }});
    for (const ModalStep& s : PrintToPdf(sheetPdf))
        steps.push_back(s);
    // Puts the register on the new company before the list is opened for it.
    OpenRegister(true).Rows.Locate(QStringLiteral("PODATID"), firma);
    RunModalSteps([&] { list_->Execute(firma, true); }, steps, 60000);
    // The run is over and no more previews are expected, so the former function returns here,
    // ahead of assertions that could leave the test early.
    TQRCompositeReport::SetPreviewFunction(previous);

    const int main = FindPitId(::Kind::VatUE, firma, 2006, 2);
    // The sheets are loaded by this id, so nothing below makes sense without it.
    ASSERT_GT(main, 0);
    EXPECT_EQ(countA, QStringLiteral("2"));
    EXPECT_EQ(countB, QStringLiteral("1"));
    EXPECT_EQ(previews, QStringList({"VAT-UE 2", "VAT-UE/B 2"}));
    // The sheets of each kind numbered from 1 in the order they were added.
    const int b = MaxAttachmentPitId(main);
    TVatUEB sheetB;
    sheetB.Load(main, b);
    // The number is 1 although this was the third sheet added, because the two VAT-UE/A sheets do
    // not count towards it.
    EXPECT_EQ(sheetB.P6, 1);
    EXPECT_EQ(sheetB.Wiersze[0].Numer, QStringLiteral("B1"));
    QStringList numbersA;
    // The VAT-UE/A sheets were added between the declaration and the VAT-UE/B, so their ids lie
    // between those two. An id that yields no number in its first row is passed over.
    for (int id = main + 1; id < b; ++id) {
        TVatUEA a;
        a.Load(main, id);
        if (!a.Wiersze[0].Numer.isEmpty())
            numbersA << QStringLiteral("%1:%2").arg(a.P6).arg(a.Wiersze[0].Numer);
    }
    // Pairs the sheet's own number with the VAT number typed into it, so a wrong order would show
    // as "1:A2".
    EXPECT_EQ(numbersA, QStringList({"1:A1", "2:A2"}));
    // The overprints: the main declaration's row 1 and its sheet counts, the sheet's row.
    EXPECT_TRUE(HasWord(mainPdf, 1, QStringLiteral("811111111")));
    EXPECT_TRUE(HasWord(mainPdf, 1, QStringLiteral("900")));
    EXPECT_TRUE(HasWord(sheetPdf, 1, QStringLiteral("B1")));
    // Both page boxes were ticked in the print dialog, so the file has two pages.
    EXPECT_EQ(pdf_reading::PageCount(sheetPdf), 2);
}

} // namespace
