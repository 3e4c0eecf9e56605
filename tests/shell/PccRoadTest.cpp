// PCC-1 and PCC-2 the whole way through the real windows on the embedded database: the main
// window, a company, its one-off declarations, "Dodaj": the screen is filled, the last value
// saved from the keyboard while still being typed; "Popraw" shows what was saved;
// "Podgląd" builds the report pages; "Nadruk" prints every sheet into one PDF file with the
// values at the form's places.

#include "ModalSteps.h"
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

    // Makes a declaration of the kind through its screen (fill), reopens it (read), previews
    // it and prints its `sheets` into the PDF file.
    void Road(const char* kind, const char* screenName, int sheets, std::function<void(QWidget*)> fill,
              std::function<void(QWidget*)> read) {
        const QString name = QString::fromLatin1(kind);
        RunModalSteps(
            [] { MainForm->EwidarBtn->click(); },
            {{"TEwidarFrm",
              [name](QWidget*) {
                  EwidarFrm->FEwidar->setCurrentText(name);
                  Later(EwidarFrm, [] { EwidarFrm->InsertBtn->click(); });
              }},
             {screenName,
              [fill](QWidget* screen) {
                  QApplication::setActiveWindow(screen);
                  fill(screen);
              }},
             {"TEwidarFrm", [](QWidget*) { Later(EwidarFrm, [] { EwidarFrm->EditBtn->click(); }); }},
             {screenName,
              [read](QWidget* screen) {
                  read(screen);
                  static_cast<QDialog*>(screen)->reject();
              }},
             {"TEwidarFrm",
              [](QWidget*) {
                  EwidarFrm->PreviewBtn->click();
                  Later(EwidarFrm, [] { EwidarFrm->PrintBtn->click(); });
              }},
             {"DrukFrm",
              [sheets](QWidget* w) {
                  auto* dialog = static_cast<TDrukFrm*>(w);
                  dialog->FormActivate();
                  for (int page = 0; page < sheets; ++page)
                      dialog->EdStr[static_cast<std::size_t>(page)]->setChecked(true);
                  if (sheets < static_cast<int>(dialog->EdStr.size())) {
                      EXPECT_FALSE(dialog->EdStr[static_cast<std::size_t>(sheets)]->isVisibleTo(dialog));
                  }
                  Later(dialog, [dialog] { dialog->PdfBtn->click(); });
              }},
             {"PdfFileDialog",
              [this](QWidget* w) {
                  auto* file = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                  ASSERT_NE(file, nullptr);
                  file->setText(pdf);
                  static_cast<QDialog*>(w)->accept();
              }},
             {"DrukFrm", [](QWidget* w) { static_cast<TDrukFrm*>(w)->PrintBtn->click(); }}});
    }

    // A word printed on a sheet: its page, text, and where it begins (or ends).
    struct Printed {
        int Page;
        const char* Text;
        double X, Y;
        bool Right;
    };
    void ExpectPrinted(int sheets, std::initializer_list<Printed> words) const {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            return;
        ASSERT_EQ(pdf_reading::PageCount(pdf), sheets);
        for (const Printed& p : words) {
            const std::vector<pdf_reading::Word> page = pdf_reading::WordsOf(pdf, p.Page);
            EXPECT_TRUE(std::any_of(page.begin(), page.end(),
                                    [&](const pdf_reading::Word& w) {
                                        return w.Text == QString::fromUtf8(p.Text) &&
                                               std::abs((p.Right ? w.Right : w.Left) - p.X) <= 0.5 &&
                                               std::abs(w.Top - p.Y) <= 0.5;
                                    }))
                << p.Text << " on page " << p.Page;
        }
    }

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pcc.pdf"));
    QStringList previews;

private:
    std::function<void(TQRCompositeReport&)> previous_;
};

// Shows the control's page and types into it as the user does; left with Tab when asked.
void Type(QWidget* screen, const char* name, const char* text, bool leave = true) {
    auto* w = screen->findChild<QWidget*>(QLatin1String(name));
    ASSERT_NE(w, nullptr) << name;
    auto* pages = screen->findChild<QTabWidget*>(QStringLiteral("PageControl"));
    for (int i = 0; pages && i < pages->count(); ++i)
        if (pages->widget(i)->isAncestorOf(w))
            pages->setCurrentIndex(i);
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << name;
    if (auto* edit = qobject_cast<QLineEdit*>(target))
        edit->selectAll();
    QTest::keyClicks(target, QString::fromUtf8(text));
    if (leave)
        QTest::keyClick(target, Qt::Key_Tab);
}

QString Shown(QWidget* screen, const char* name) {
    if (auto* label = screen->findChild<QLabel*>(QLatin1String(name)))
        return label->text().replace(QChar(0x00A0), QLatin1Char(' '));
    auto* edit = screen->findChild<QLineEdit*>(QLatin1String(name));
    return edit ? edit->text().replace(QChar(0x00A0), QLatin1Char(' ')) : QString();
}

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
    ExpectPrinted(4, {{1, "ŁĄKA", 19, 127, false},
                      {2, "000", 121, 203, true},
                      {2, "200,00", 198, 203, true},
                      {3, "200,00", 197, 160, true},
                      {3, "NOWAK", 101, 246.5, false}});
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
    ExpectPrinted(1, {{1, "850,00", 188, 189.5, true}, {1, "KOWALSKA", 81, 207, false}});
}

} // namespace
