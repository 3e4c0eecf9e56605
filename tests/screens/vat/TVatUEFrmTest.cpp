// The VAT-UE screen and the one screen of its sheets: the rows typed and picked reach the
// record and the database, a code the picker does not know comes back unchanged, a
// refused amount is put back, a keyboard save keeps the last value typed, verification
// leads to the control (on the sheets also from a row's finding); the sheets' screen
// serves VAT-UE/A and VAT-UE/B, writes the taxpayer back into the main declaration and
// writes nothing when cancelled.

#include "../ScreenTesting.h"
#include "core/Lookups.h"
#include "screens/vat/VatScreens.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

using namespace currency_literals;

namespace {

class VatUEFrmTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        client_ = AddCompany();
    }
    TVatUEFrm& Open() { return Opened(std::make_unique<TVatUEFrm>(), client_, 2006, 2); }
    // A saved VAT-UE of the client for the second quarter of 2006.
    int SavedMain() {
        TVatUE r;
        r.Load(client_, 2006, 2);
        r.SetRodzajPodatnika(1, true);
        r.Wiersze[0] = {QStringLiteral("GR"), QStringLiteral("094000000"), false};
        r.SetValue(27, 100_zl);
        EXPECT_TRUE(r.Save());
        return r.PitId;
    }
    // Picks a country as the user does: typing its code into the closed picker, then Enter.
    static void Pick(QWidget& screen, const QString& name, const QString& code) {
        auto* picker = Control<TUECountry>(screen, name);
        ASSERT_NE(picker, nullptr);
        FocusOn(screen, picker);
        QTest::keyClicks(picker, code.left(1));
        ASSERT_TRUE(picker->view()->isVisible());
        QTest::keyClicks(picker->view(), code.mid(1));
        QTest::keyClick(picker->view(), Qt::Key_Return);
        EXPECT_EQ(picker->CountryCode(), code);
        // The list closed, the screen is the active window again.
        ShowActive(screen);
    }

    int client_ = 0;
};

// A row of part C and one of part D typed and picked; Enter in the last amount saves all.
TEST_F(VatUEFrmTest, TypedRowsAreSavedAndShownAgain) {
    TVatUEFrm& screen = Open();
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("VAT-UE (2 kw/2006) - Alfa Sp. z o.o."));
    EXPECT_EQ(LabelText(screen, QStringLiteral("lZalA")), QStringLiteral("0"));
    Pick(screen, QStringLiteral("F29"), QStringLiteral("DK"));
    Enter(screen, QStringLiteral("F30"), QStringLiteral("12345678"));
    Click(screen, QStringLiteral("F32"));
    Pick(screen, QStringLiteral("F73"), QStringLiteral("SK"));
    Type(screen, QStringLiteral("F75"), QStringLiteral("2500"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    const int pitId = FindPitId(::Kind::VatUE, client_, 2006, 2);
    ASSERT_GT(pitId, 0);

    TVatUEFrm& again = Open();
    EXPECT_EQ(Control<TUECountry>(again, QStringLiteral("F29"))->CountryCode(), QStringLiteral("DK"));
    EXPECT_EQ(Control<QLineEdit>(again, QStringLiteral("F30"))->text(), QStringLiteral("12345678"));
    EXPECT_TRUE(Checked(again, QStringLiteral("F32")));
    EXPECT_EQ(Control<TUECountry>(again, QStringLiteral("F73"))->CountryCode(), QStringLiteral("SK"));
    EXPECT_EQ(again.Record().GetValue(75), 2500_zl);
    EXPECT_EQ(Control<TUECountry>(again, QStringLiteral("F25"))->CountryCode(), QString());
}

// A stored code the picker lacks shows as it is and is saved back unchanged; a negative
// amount is refused at once and the row keeps its amount.
TEST_F(VatUEFrmTest, UnknownCodeKeptAndNegativeAmountPutBack) {
    SavedMain();
    TVatUEFrm& screen = Open();
    auto* picker = Control<TUECountry>(screen, QStringLiteral("F25"));
    EXPECT_EQ(picker->CountryCode(), QStringLiteral("GR"));
    Enter(screen, QStringLiteral("F27"), QStringLiteral("-40"));
    EXPECT_EQ(screen.Record().GetValue(27), 100_zl);
    EXPECT_EQ(Control<QLineEdit>(screen, QStringLiteral("F27"))->text(), QStringLiteral("100"));
    screen.PostBtn()->click();
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    TVatUE back;
    back.Load(client_, 2006, 2);
    EXPECT_EQ(back.Wiersze[0].Kod, QStringLiteral("GR"));
    EXPECT_EQ(back.GetValue(27), 100_zl);
}

// The verification tab lists the used rows and the header; a double click on a position's
// line leads to its control.
TEST_F(VatUEFrmTest, VerificationLeadsToTheControl) {
    TVatUEFrm& screen = Open();
    Pick(screen, QStringLiteral("F33"), QStringLiteral("FR"));
    screen.PageControl()->setCurrentWidget(screen.TabWeryf());
    const QString text = screen.EdWeryf()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Część C Wiersz 3"))) << text.toStdString();
    EXPECT_EQ(screen.Record().Wiersze[2].Kod, QStringLiteral("FR"));
    screen.GoToPosition(6);
    EXPECT_EQ(QApplication::focusWidget(), Control(screen, QStringLiteral("FUrzad")));
    screen.GoToPosition(77);
    EXPECT_EQ(QApplication::focusWidget(), Control(screen, QStringLiteral("F77")));
    screen.CancelBtn()->click();
    EXPECT_EQ(FindPitId(::Kind::VatUE, client_, 2006, 2), 0);
}

// One screen, opened for a VAT-UE/B sheet: the acquisitions' captions on both tabs, the
// sheet saved as a VAT-UE/B, the taxpayer written back into the main declaration.
TEST_F(VatUEFrmTest, TheSheetScreenServesVatUEB) {
    const int main = SavedMain();
    auto made = std::make_unique<TVatUEAFrm>();
    TVatUEAFrm& screen = *made;
    EXPECT_FALSE(screen.HasRecord());
    screen.OpenB(main, 0);
    ShowActive(screen);
    EXPECT_EQ(screen.findChild<QGroupBox*>(QStringLiteral("BoxInfoA"))->title(),
              QString::fromUtf8("B. INFORMACJA O WEWNĄTRZWSPÓLNOTOWYCH NABYCIACH TOWARÓW"));
    EXPECT_EQ(screen.findChild<QGroupBox*>(QStringLiteral("BoxInfoB"))->title(),
              QString::fromUtf8("B. INFORMACJA O WEWNĄTRZWSPÓLNOTOWYCH NABYCIACH TOWARÓW CD."));
    // The amounts' column is headed as the sheet's page heads it, on both tabs.
    for (const QString& head : {QStringLiteral("b7"), QStringLiteral("b11")})
        EXPECT_EQ(screen.findChild<QLabel*>(head)->text(), QString::fromUtf8("Kwota transakcji w zł"));
    EXPECT_TRUE(screen.windowTitle().startsWith(QStringLiteral("VAT-UE/B (2 kw/2006)")));
    EXPECT_TRUE(Checked(screen, QStringLiteral("F7_1")));
    Click(screen, QStringLiteral("F7_2"));
    EXPECT_FALSE(Checked(screen, QStringLiteral("F7_1")));
    Enter(screen, QStringLiteral("FNIP"), QStringLiteral("526-000-12-46"));
    Pick(screen, QStringLiteral("F217"), QStringLiteral("LV"));
    Type(screen, QStringLiteral("F219"), QStringLiteral("77"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_FALSE(screen.HasRecord()); // freed with the window

    TVatUEB sheet;
    sheet.Load(main, MaxAttachmentPitId(main));
    EXPECT_EQ(sheet.Kind, ::Kind::VatUEB);
    EXPECT_EQ(sheet.Wiersze[52].Kod, QStringLiteral("LV"));
    EXPECT_EQ(sheet.GetValue(219), 77_zl);
    TVatUE ue;
    ue.Load(client_, 2006, 2);
    EXPECT_EQ(ue.P1, QStringLiteral("526-000-12-46"));
    EXPECT_TRUE(ue.P7_2 && !ue.P7_1);
    EXPECT_EQ(ue.P20, 1);
}

// On the sheets' screen a double click on a finding leads to its field, on its tab: a row's
// finding to the box of the row it is about, a position's finding to the position.
TEST_F(VatUEFrmTest, TheSheetsFindingsLeadToTheirFields) {
    const int main = SavedMain();
    TVatUEAFrm screen;
    screen.OpenB(main, 0);
    ShowActive(screen);
    Enter(screen, QStringLiteral("F98"), QStringLiteral("999")); // row 23: a number alone
    Type(screen, QStringLiteral("FNazwa"), QString());
    screen.PageControl()->setCurrentWidget(screen.TabWeryf());
    QPlainTextEdit* memo = screen.EdWeryf();
    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    const auto doubleClick = [&](const QString& line) {
        const qsizetype row = lines.indexOf(line);
        ASSERT_GE(row, 0) << line.toStdString() << " not in " << lines.join(QLatin1Char('|')).toStdString();
        screen.PageControl()->setCurrentWidget(screen.TabWeryf());
        const QTextCursor at(memo->document()->findBlockByNumber(static_cast<int>(row)));
        QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, memo->cursorRect(at).center());
    };
    struct Case {
        const char* line;
        const char* control;
        int page;
    };
    for (const Case& c : {Case{"Część B Wiersz 23 - kod kraju nie podany", "F97", 1},
                          Case{"Część B Wiersz 23 - kwota nie podana", "F99", 1},
                          Case{"Pozycja 8 - nazwa podatnika nie podana", "FNazwa", 0}}) {
        doubleClick(QString::fromUtf8(c.line));
        EXPECT_EQ(QApplication::focusWidget(), Control(screen, QString::fromLatin1(c.control))) << c.line;
        EXPECT_EQ(screen.PageControl()->currentIndex(), c.page) << c.line;
    }
    screen.CancelBtn()->click();
}

TEST_F(VatUEFrmTest, ACancelledSheetWritesNothingAndFreesItsRecord) {
    const int main = SavedMain();
    TVatUEAFrm screen;
    screen.OpenA(main, 0);
    ShowActive(screen);
    EXPECT_EQ(screen.findChild<QGroupBox*>(QStringLiteral("BoxInfoA"))->title(),
              QString::fromUtf8("B. INFORMACJA O WEWNĄTRZWSPÓLNOTOWYCH DOSTAWACH TOWARÓW"));
    Enter(screen, QStringLiteral("F10"), QStringLiteral("999"));
    screen.PageControl()->setCurrentWidget(screen.TabWeryf());
    screen.CancelBtn()->click();
    EXPECT_FALSE(screen.HasRecord());
    EXPECT_EQ(MaxAttachmentPitId(main), 0);
}

} // namespace
