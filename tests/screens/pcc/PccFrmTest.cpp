// The PCC-1 and PCC-2 entry screens: their descriptions against the records, amounts as the
// records take them (rates up to 100 %, 65 in whole zloty, 73 in 10 groszy, no negative
// amounts) with the computed labels, exclusive boxes, texts stored only by verifying or
// saving while the amounts are handed over again in one loading bracket, a keyboard save
// that keeps the value typed last, a refused save that keeps the window, and the finding
// that leads to its control.

#include "../ScreenTesting.h"
#include "screens/PccCitIftScreens.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace currency_literals;

namespace {

class PccFrmTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        client_ = AddCompany();
    }
    TPcc1Frm& Open1(int pitId = 0) { return Opened(std::make_unique<TPcc1Frm>(), pitId, client_); }
    TPcc2Frm& Open2(int pitId = 0) { return Opened(std::make_unique<TPcc2Frm>(), pitId, client_); }
    static QString Shown(QWidget& screen, const char* name) {
        return Control<QLineEdit>(screen, QString::fromLatin1(name))->text();
    }

    int client_ = 0;
};

TEST_F(PccFrmTest, RefusedSumAndImpossibleDateArePutBack) {
    TPcc1Frm& first = Open1();
    ExpectSumsKeptInRange(first);
    ExpectImpossibleDateRefused(first, QStringLiteral("F87"));
    TPcc2Frm& second = Open2();
    ExpectImpossibleDateRefused(second, QStringLiteral("FOdDnia"));
}

// Each amount of PCC-1 is stored when left, as the record takes it, and the taxes follow.
TEST_F(PccFrmTest, Pcc1AmountsAndTaxes) {
    TPcc1Frm& screen = Open1();
    TPcc1& r = screen.Record();
    Enter(screen, QStringLiteral("F42"), QStringLiteral("10000"));
    Enter(screen, QStringLiteral("F43"), QStringLiteral("2"));
    EXPECT_EQ(LabelText(screen, QStringLiteral("F44Lbl")), QStringLiteral("200,00 zł"));
    EXPECT_EQ(LabelText(screen, QStringLiteral("F63Lbl")), QStringLiteral("200,00 zł"));
    EXPECT_EQ(LabelText(screen, QStringLiteral("F74Lbl")), QStringLiteral("200,00 zł"));
    struct Case {
        const char* Edit;
        const char* Typed;
        int Pole;
        Currency Kept;
        const char* Shows;
    };
    for (const Case& c : {
             Case{"F43", "101", 43, 2_zl, "2 %"}, // a rate above 100 is refused
             Case{"F46", "100", 46, 100_zl, "100 %"}, Case{"F45", "-5", 45, 0_zl, "0"}, // no negative amount
             Case{"F73", "123,46", 73, 123.5_zl, "123,50 zł"},
             Case{"F65", "1000,50", 65, 1001_zl, "1\u00A0001 zł"}, // in whole zloty, as the form prints it
         }) {
        Enter(screen, QString::fromLatin1(c.Edit), QString::fromLatin1(c.Typed));
        EXPECT_EQ(r.GetValue(static_cast<unsigned>(c.Pole)), c.Kept) << c.Edit;
        EXPECT_EQ(Shown(screen, c.Edit), QString::fromUtf8(c.Shows)) << c.Edit;
    }
    // 74 is the tax of part F.1 while there is one, else 73.
    EXPECT_EQ(LabelText(screen, QStringLiteral("F74Lbl")), QStringLiteral("200,00 zł"));
    Enter(screen, QStringLiteral("F43"), QStringLiteral("0"));
    EXPECT_EQ(LabelText(screen, QStringLiteral("F74Lbl")), QStringLiteral("123,50 zł"));
    Enter(screen, QStringLiteral("F66"), QStringLiteral("2000"));
    EXPECT_EQ(LabelText(screen, QStringLiteral("F72Lbl")), QStringLiteral("0,00 zł"));
}

TEST_F(PccFrmTest, BoxesOfAPositionAreExclusive) {
    TPcc1Frm& screen = Open1();
    TPcc1& r = screen.Record();
    Click(screen, QStringLiteral("F21_1"));
    Click(screen, QStringLiteral("F21_3"));
    EXPECT_FALSE(Checked(screen, QStringLiteral("F21_1")));
    EXPECT_TRUE(r.P21_3 && !r.P21_1 && !r.P21_2 && !r.P21_4);
    Click(screen, QStringLiteral("F64_2"));
    Click(screen, QStringLiteral("F64_5"));
    EXPECT_TRUE(r.P64_5 && !r.P64_2);
    Click(screen, QStringLiteral("F64_5")); // clearing a box leaves the others
    EXPECT_FALSE(r.P64_1 || r.P64_2 || r.P64_3 || r.P64_4 || r.P64_5 || r.P64_6 || r.P64_7);

    TPcc2Frm& second = Open2();
    Click(second, QStringLiteral("F7_1"));
    Click(second, QStringLiteral("F7_2"));
    EXPECT_FALSE(Checked(second, QStringLiteral("F7_1")));
    Click(second, QStringLiteral("F7_2"));
    EXPECT_FALSE(second.Record().P7_1 || second.Record().P7_2);
}

// Texts, lists and dates reach the record only when verified or saved; the amount still
// being typed is handed over with the others and the taxes are computed from all of them.
TEST_F(PccFrmTest, Pcc1VerificationStoresEverything) {
    TPcc1Frm& screen = Open1();
    TPcc1& r = screen.Record();
    Enter(screen, QStringLiteral("F76"), QStringLiteral("krakowski"));
    Enter(screen, QStringLiteral("F43"), QStringLiteral("2"));
    Type(screen, QStringLiteral("F42"), QStringLiteral("5000"));
    EXPECT_TRUE(r.P76.isEmpty());
    screen.PageControl()->setCurrentWidget(screen.TabWeryf());
    EXPECT_EQ(r.P76, QStringLiteral("krakowski"));
    EXPECT_EQ(r.GetValue(44), 100_zl);
    EXPECT_EQ(r.GetValue(63), 100_zl);
    EXPECT_TRUE(screen.EdWeryf()->toPlainText().contains(QStringLiteral("Pozycja 40")));
    // A finding leads to its control, on its page.
    screen.GoToPosition(40);
    EXPECT_EQ(QApplication::focusWidget(), screen.findChild<QWidget*>(QStringLiteral("F40")));
    EXPECT_EQ(screen.PageControl()->currentIndex(), 2);
}

// A keyboard save keeps the text typed last, and the declaration reopens with everything;
// a save refused for a character the database cannot hold keeps the window with the edits.
TEST_F(PccFrmTest, Pcc1SavesWhatWasTypedAndKeepsTheWindowWhenRefused) {
    TPcc1Frm& screen = Open1();
    Enter(screen, QStringLiteral("F60"), QStringLiteral("700"));
    Enter(screen, QStringLiteral("F61"), QStringLiteral("1"));
    Type(screen, QStringLiteral("F86"), QStringLiteral("Nowak 漢"));
    screen.PostBtn()->click();
    EXPECT_NE(screen.result(), QDialog::Accepted);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_FALSE(ShownMessages().Messages().empty());
    Type(screen, QStringLiteral("F86"), QStringLiteral("Nowak"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    const int pitId = screen.Record().PitId;
    ASSERT_GT(pitId, 0);
    CloseScreen();

    TPcc1Frm& again = Open1(pitId);
    EXPECT_EQ(Shown(again, "F86"), QStringLiteral("Nowak"));
    EXPECT_EQ(again.Record().GetValue(62), 7_zl);
    EXPECT_EQ(LabelText(again, QStringLiteral("F62Lbl")), QStringLiteral("7,00 zł"));
    EXPECT_EQ(again.windowTitle(), again.Record().Caption());
}

TEST_F(PccFrmTest, Pcc2AmountToPayAndSave) {
    TPcc2Frm& screen = Open2();
    Enter(screen, QStringLiteral("F29"), QStringLiteral("1000"));
    Enter(screen, QStringLiteral("F30"), QStringLiteral("1200"));
    EXPECT_EQ(LabelText(screen, QStringLiteral("F31Lbl")), QStringLiteral("0,00 zł"));
    Enter(screen, QStringLiteral("F30"), QStringLiteral("150"));
    EXPECT_EQ(LabelText(screen, QStringLiteral("F31Lbl")), QStringLiteral("850,00 zł"));
    Enter(screen, QStringLiteral("F30"), QStringLiteral("-20"));
    EXPECT_EQ(screen.Record().GetValue(30), 150_zl);
    EXPECT_EQ(Shown(screen, "F30"), QStringLiteral("150,00 zł"));
    EXPECT_EQ(LabelText(screen, QStringLiteral("F31Lbl")), QStringLiteral("850,00 zł"));

    Enter(screen, QStringLiteral("FOdDnia"), QStringLiteral("01032006"));
    Enter(screen, QStringLiteral("F26"), QStringLiteral("Kraków"));
    Type(screen, QStringLiteral("F33"), QStringLiteral("Kowalska"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    const int pitId = screen.Record().PitId;
    CloseScreen();

    TPcc2Frm& again = Open2(pitId);
    EXPECT_EQ(Shown(again, "F33"), QStringLiteral("Kowalska"));
    EXPECT_EQ(Shown(again, "F26"), QStringLiteral("Kraków"));
    EXPECT_EQ(Control<TDateEditN>(again, QStringLiteral("FOdDnia"))->Date(), QDate(2006, 3, 1));
    EXPECT_EQ(LabelText(again, QStringLiteral("F31Lbl")), QStringLiteral("850,00 zł"));
}

// A memo whose column has no width keeps a length of its own: a huge paste keeps what fits,
// the record takes it whole when the page is verified, and the verification says so, at
// the position the memo's field names (row 7's description is position 60's).
TEST_F(PccFrmTest, AHugePasteIntoAMemoKeepsItsLengthAndIsTold) {
    TPcc1Frm& screen = Open1();
    auto* memo = Control<QPlainTextEdit>(screen, QStringLiteral("F60a"));
    FocusOn(screen, memo);
    QString pasted;
    pasted.reserve(1000000);
    for (int i = 0; pasted.size() < 1000000; ++i)
        pasted += QStringLiteral("Umowa %1 zawarta w Krakowie\n").arg(i);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    const QString kept = pasted.left(10000);
    EXPECT_EQ(memo->toPlainText(), kept);
    screen.PageControl()->setCurrentWidget(screen.TabWeryf());
    EXPECT_EQ(screen.Record().P60Opis.join(QLatin1Char('\n')), kept);
    EXPECT_TRUE(screen.EdWeryf()->toPlainText().contains(
        QStringLiteral("Pozycja 60 - tekst skrócony do 10000 znaków\n")))
        << screen.EdWeryf()->toPlainText().toStdString();
}
// A text stored longer than that length (saved before it was kept) is shown whole and
// stays whole: opening and verifying the declaration cuts nothing and tells nothing.
TEST_F(PccFrmTest, AMemoStoredLongerThanItsLengthIsShownAndKeptWhole) {
    TPcc1Frm& screen = Open1();
    QStringList stored;
    for (int i = 0; i < 1000; ++i)
        stored << QStringLiteral("Umowa %1 zawarta w Krakowie").arg(i);
    screen.Record().P60Opis = stored;
    screen.ShowRecord();
    auto* memo = Control<QPlainTextEdit>(screen, QStringLiteral("F60a"));
    EXPECT_EQ(memo->toPlainText(), stored.join(QLatin1Char('\n')));
    screen.PageControl()->setCurrentWidget(screen.TabWeryf());
    EXPECT_EQ(screen.Record().P60Opis, stored);
    EXPECT_FALSE(screen.EdWeryf()->toPlainText().contains(QStringLiteral("Pozycja 60 - tekst skrócony")));
}

} // namespace
