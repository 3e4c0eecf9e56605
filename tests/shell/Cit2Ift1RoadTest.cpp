// CIT-2 and IFT-1 the whole way through the real windows on the embedded database: the main
// window, a company, its one-off declarations, "Dodaj": the screen is filled (CIT-2 taking
// the advances of the company's earlier declaration of the year through ">"), the last
// value saved from the keyboard while still being typed; "Popraw" shows what was saved;
// "Podgląd" builds the two report pages; "Nadruk" prints both sheets into one PDF file with
// the values at the form's places.

#include "RoadSteps.h"
#include "ShellFixture.h"
#include "controls/DateEditN.h"
#include "reports/CompositeReport.h"
#include "shell/TDrukFrm.h"
#include "shell/TEwidarFrm.h"
#include "support/PdfReading.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cmath>

using namespace road;

namespace {

// Takes a declaration from the company register to a printed PDF, once for each form. Company
// fills the database, starts the shell and shows the register; a list of ModalStep entries then
// answers, in turn, the windows that follow from EwidarBtn. The steps put what they see into
// locals captured by reference, and the checks on these come after RunModalSteps returns. The
// preview function belongs to TQRCompositeReport and not to one report, so each test puts in a
// recorder and restores the previous function afterwards.
class Cit2Ift1RoadTest : public ShellFixture {
protected:
    // The company 5001 in the register, and what each road adds.
    void Company(std::vector<Statement> more = {}) {
        // The company goes in front of the road's own rows, because those refer to it by 5001.
        more.insert(
            more.begin(),
            {QStringLiteral("insert into FIRMY (PODATID, NAZWA, NIP, MIASTO) values (:ID, :N, :NIP, :M)"),
             {{5001, QStringLiteral("Łąka Sp. z o.o."), QStringLiteral("123-456-32-18"),
               QStringLiteral("Gdańsk")}}});
        // The data is in place before Start, so the windows open on it.
        FillDatabase(more);
        ASSERT_TRUE(Start());
        MainForm->show();
        MainForm->PageControl1->setCurrentWidget(MainForm->TabFirma);
    }
};

TEST_F(Cit2Ift1RoadTest, ACit2TakesTheAdvancesOfTheEarlierDeclarationOfTheYear) {
    // Two earlier declarations run from the same 1 January, one to the end of January with 7000 in
    // position 42, one to the end of February with 15000. The new one must take the 15000 of the
    // later, neither the 7000 nor the sum of 22000. The sequence is moved to 9100 to stay clear of
    // the ids given here.
    Company(
        {{QStringLiteral("insert into PITY (PITID, SYMBOL, WERSJA, ODDNIA, DODNIA, PODATID, FIRMA, NAZWA, "
                         "DATA_WPR) values (:ID, 'CIT2', '16', '2006-01-01', :DO, 5001, 'T', :N, "
                         "'2006-03-20')"),
          {{9001, QDate(2006, 1, 31), QStringLiteral("Łąka Sp. z o.o.")},
           {9002, QDate(2006, 2, 28), QStringLiteral("Łąka Sp. z o.o.")}}},
         {QStringLiteral("insert into KWOTY (PITID, POLE, KWOTA) values (:ID, 42, :K)"),
          {{9001, Currency::FromZloty(7000)}, {9002, Currency::FromZloty(15000)}}},
         {QStringLiteral("alter sequence GEN_PITID restart with 9100")}});
    // The folder is deleted with this object, so the PDF has to be read before the test ends.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cit2.pdf"));
    QDate from;
    QString name, advances, reopened19, reopened40, reopened53;
    QStringList previews;
    // Notes the title and the number of reports in place of a preview, so "CIT-2 2" as the only
    // entry means one preview of two reports.
    const auto previous = TQRCompositeReport::SetPreviewFunction([&](TQRCompositeReport& report) {
        previews << QStringLiteral("%1 %2").arg(report.ReportTitle).arg(report.Reports().size());
    });
    std::vector<ModalStep> steps = {
        {"TEwidarFrm",
         [](QWidget*) {
             EwidarFrm->FRok->setValue(2006);
             EwidarFrm->FEwidar->setCurrentText(QStringLiteral("CIT-2"));
             // InsertBtn opens the next modal screen, so the click is left to Later; made here, it
             // would hold this step until that screen closed.
             Later(EwidarFrm, [] { EwidarFrm->InsertBtn->click(); });
         }},
        {"Cit2_16Frm", [&](QWidget* screen) {
             QApplication::setActiveWindow(screen);
             // The name and the start date are read before anything is typed, so they show what
             // the screen filled in by itself.
             name = Shown(screen, "FNazwa");
             from = screen->findChild<TDateEditN*>(QStringLiteral("FOdDnia"))->Date();
             Type(screen, "FDoDnia", "31032006");
             // click() does not move the focus, so the button is given it first, as a user's mouse
             // would, and the end date is left before the advances are fetched.
             Focus(screen, "WstawBtn");
             screen->findChild<QToolButton*>(QStringLiteral("WstawBtn"))->click();
             advances = Shown(screen, "F40");
             Type(screen, "F19", "100000");
             Type(screen, "F21", "20000,50");
             // Saved from the keyboard while the name is still being typed.
             Type(screen, "F53", "Anna Nowak", false);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         }}};
    // These steps join the same run, after the saving. The callback reads the screen when it is
    // opened again, so its values are the saved ones and not those still held by the first screen.
    for (ModalStep& s : ReopenPreviewPrint(
             "Cit2_16Frm",
             [&](QWidget* screen) {
                 reopened19 = Shown(screen, "F19");
                 reopened40 = Shown(screen, "F40");
                 reopened53 = Shown(screen, "F53");
             },
             pdf, 2))
        steps.push_back(std::move(s));
    RunModalSteps([] { MainForm->EwidarBtn->click(); }, steps);
    // The recorder holds a reference to previews, so it must not stay installed once this test
    // returns.
    TQRCompositeReport::SetPreviewFunction(previous);

    EXPECT_EQ(name, QStringLiteral("Łąka Sp. z o.o."));
    EXPECT_EQ(from, QDate(2006, 1, 1)); // the start of the tax year of the earlier declaration
    EXPECT_EQ(advances, QStringLiteral("15 000 zł"));
    // Position 19 comes back with its grosze although none were typed, while position 40 is kept
    // in whole zloty.
    EXPECT_EQ(reopened19, QStringLiteral("100 000,00 zł"));
    EXPECT_EQ(reopened40, QStringLiteral("15 000 zł"));
    EXPECT_EQ(reopened53, QStringLiteral("Anna Nowak"));
    EXPECT_EQ(previews, QStringList({"CIT-2 2"}));
    // Amounts are looked for by their last digits: 100 000,00 ends in 000,00, and 100 000,00 - 20
    // 000,50 = 79 999,50 in 999,50. Names are expected in capitals, though they are stored as
    // typed.
    ExpectPrinted(pdf, 2,
                  {{1, "ŁĄKA", 20, 119, false},
                   {1, "000,00", 46, 178, true},
                   {1, "999,50", 160, 178, true},
                   {2, "000", 195, 127, true},
                   {2, "ANNA", 17, 238, false}});
}

TEST_F(Cit2Ift1RoadTest, AnIft1IsMadeSavedReopenedPreviewedAndPrinted) {
    // No earlier declarations are added here: what is checked comes from the typing and from the
    // screen's own reckoning.
    Company();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ift1.pdf"));
    QString tax, reopened38, reopened19;
    QStringList previews;
    const auto previous = TQRCompositeReport::SetPreviewFunction([&](TQRCompositeReport& report) {
        previews << QStringLiteral("%1 %2").arg(report.ReportTitle).arg(report.Reports().size());
    });
    std::vector<ModalStep> steps = {{"TEwidarFrm",
                                     [](QWidget*) {
                                         EwidarFrm->FEwidar->setCurrentText(QStringLiteral("IFT-1/IFT-1R"));
                                         Later(EwidarFrm, [] { EwidarFrm->InsertBtn->click(); });
                                     }},
                                    {"Ift1Frm", [&](QWidget* screen) {
                                         QApplication::setActiveWindow(screen);
                                         Type(screen, "F38", "1000");
                                         Type(screen, "F39", "20");
                                         // The tax is worked out by the screen, 20 percent of 1000
                                         // = 200, and is read before saving, so it has to follow
                                         // the typing at once.
                                         tax = Shown(screen, "F40Lbl");
                                         // Saved from the keyboard while the surname is still being typed.
                                         Type(screen, "F19", "Muller", false);
                                         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                                     }}};
    for (ModalStep& s : ReopenPreviewPrint(
             "Ift1Frm",
             [&](QWidget* screen) {
                 reopened38 = Shown(screen, "F38");
                 reopened19 = Shown(screen, "F19");
             },
             pdf, 2))
        steps.push_back(std::move(s));
    RunModalSteps([] { MainForm->EwidarBtn->click(); }, steps);
    // Restored before the checks, so the recorder is gone whatever they find.
    TQRCompositeReport::SetPreviewFunction(previous);

    EXPECT_EQ(tax, QStringLiteral("200 zł"));
    EXPECT_EQ(reopened38, QStringLiteral("1 000 zł"));
    EXPECT_EQ(reopened19, QStringLiteral("Muller"));
    EXPECT_EQ(previews, QStringList({"IFT-1/IFT-1R 2"}));
    // The amount, the rate and the tax share one height on the second sheet. "20" is also how
    // "200" begins, so the place across the sheet is what tells the rate from the tax.
    ExpectPrinted(pdf, 2,
                  {{1, "MULLER", 21.5, 220.5, false},
                   {2, "000", 146, 58, true},
                   {2, "20", 163.5, 58, true},
                   {2, "200", 196.5, 58, true}});
}

} // namespace
