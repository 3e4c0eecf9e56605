// The VAT-7 edition 8 entry screen: texts reach the record only by StoreRecord, amounts at
// once, the independent boxes of position 56, and a keyboard save that writes the totals
// of the amount still being typed.

#include "../ScreenTesting.h"
#include "screens/vat/VatScreens.h"

#include <QPlainTextEdit>
#include <QPushButton>

using namespace currency_literals;

namespace {

// Each test opens the screen for the company added in SetUp and for November 2005, so a second
// Open in the same test meets the declaration the first one saved.
class Vat7FrmTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        client_ = AddCompany();
    }
    TVat7Frm& Open() { return Opened(std::make_unique<TVat7Frm>(), client_, 2005, 11); }
    // Reads the amount from the database row itself instead of a screen's record, so it shows what
    // the save wrote. The value is copied out before ClosePity.
    static Currency StoredDoZaplaty(int pitId) {
        OpenPity(pitId);
        const Currency amount = DM->Pity.FieldByName(u"DOZAPLATY").AsCurrency();
        ClosePity();
        return amount;
    }

    int client_ = 0;
};

TEST_F(Vat7FrmTest, RefusedSumAndImpossibleDateArePutBack) {
    TVat7Frm& screen = Open();
    ExpectSumsKeptInRange(screen);
    ExpectImpossibleDateRefused(screen, QStringLiteral("F65"));
}

TEST_F(Vat7FrmTest, TextsReachTheRecordOnlyWhenVerifiedOrSaved) {
    TVat7Frm& screen = Open();
    Enter(screen, QStringLiteral("FUrzad"), QStringLiteral("Urząd Skarbowy Kraków-Podgórze"));
    Enter(screen, QStringLiteral("F62"), QStringLiteral("Nowak"));
    // Leaving the edits is not enough: both texts are still missing from the record here.
    EXPECT_TRUE(screen.Record().P6.isEmpty());
    EXPECT_TRUE(screen.Record().P62.isEmpty());
    // Switching to the verification tab stores the pending texts, so the findings are made from
    // what was typed.
    screen.PageControl()->setCurrentWidget(screen.TabWeryf());
    EXPECT_EQ(screen.Record().P6, QStringLiteral("Urząd Skarbowy Kraków-Podgórze"));
    EXPECT_EQ(screen.Record().P62, QStringLiteral("Nowak"));
    EXPECT_FALSE(screen.EdWeryf()->toPlainText().contains(QStringLiteral("Pozycja 62")));
    screen.CancelBtn()->click();
    // The record held the texts by now, yet after cancel no declaration is found for the period; 0
    // means none.
    EXPECT_EQ(FindPitId(::Kind::Vat7, client_, 2005, 11), 0);
}

TEST_F(Vat7FrmTest, AmountsRecomputeAtOnceAndWarn) {
    TVat7Frm& screen = Open();
    Enter(screen, QStringLiteral("F27"), QStringLiteral("220,99"));
    // Grosze are cut, not rounded: 220,99 becomes 220, where rounding would give 221.
    EXPECT_EQ(Control<QLineEdit>(screen, QStringLiteral("F27"))->text(), QStringLiteral("220"));
    EXPECT_EQ(LabelText(screen, QStringLiteral("F38Lbl")), QStringLiteral("220"));
    EXPECT_EQ(LabelText(screen, QStringLiteral("F50Lbl")), QStringLiteral("220"));
    // Cash registers above the tax left to pay turn red.
    Enter(screen, QStringLiteral("F48"), QStringLiteral("300"));
    // 300 in F48 exceeds the 220 computed above.
    EXPECT_EQ(Control<QLineEdit>(screen, QStringLiteral("F48"))->palette().color(QPalette::Text),
              QColor(Qt::red));
}

TEST_F(Vat7FrmTest, BoxesOfPosition56AreIndependentAndPairsExclusive) {
    TVat7Frm& screen = Open();
    Click(screen, QStringLiteral("F56_2"));
    Click(screen, QStringLiteral("F56_4"));
    EXPECT_TRUE(Checked(screen, QStringLiteral("F56_2")) && Checked(screen, QStringLiteral("F56_4")));
    EXPECT_TRUE(screen.Record().P56_2 && screen.Record().P56_4);
    Click(screen, QStringLiteral("F59_1"));
    Click(screen, QStringLiteral("F59_2"));
    EXPECT_FALSE(Checked(screen, QStringLiteral("F59_1")));
    // The second click must clear the first box in the record as well as on the screen.
    EXPECT_TRUE(screen.Record().P59_2 && !screen.Record().P59_1);
}

TEST_F(Vat7FrmTest, EnterSavesTheTypedAmountWithCurrentTotals) {
    TVat7Frm& screen = Open();
    Enter(screen, QStringLiteral("F27"), QStringLiteral("2200"));
    // Type leaves the focus in F61, so the Return key's save has to pick up this text itself.
    Type(screen, QStringLiteral("F61"), QStringLiteral("Jan"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    const int pitId = FindPitId(::Kind::Vat7, client_, 2005, 11);
    ASSERT_GT(pitId, 0);
    EXPECT_EQ(StoredDoZaplaty(pitId), 2200_zl);
    EXPECT_EQ(screen.Record().P61, QStringLiteral("Jan")); // the text being typed

    // Now the amount is the control still being typed into.
    TVat7Frm& again = Open();
    Type(again, QStringLiteral("F44"), QStringLiteral("500"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(again.result(), QDialog::Accepted);
    // 2200 less the 500 just typed gives 1700; a total not recomputed before saving would still be
    // 2200. Reading by the same pitId also shows that the second save wrote over the first
    // declaration.
    EXPECT_EQ(StoredDoZaplaty(pitId), 1700_zl);
}

} // namespace
