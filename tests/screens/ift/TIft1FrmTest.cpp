// The IFT-1 entry screen: its description against the record, the rates and incomes of
// part D as the record takes them with the row's tax, the father's and mother's names
// completing from the male and the female names, the pair of boxes, the first-name lists
// committed whenever the window closes, and saving the payer's name lines.

#include "../ScreenTesting.h"
#include "records/ift/TIft1.h"
#include "screens/PccCitIftScreens.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class TIft1FrmTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        client_ = AddCompany();
    }
    TIft1Frm& Open(int pitId = 0) { return Opened(std::make_unique<TIft1Frm>(), pitId, client_); }
    static QString Shown(QWidget& screen, const char* name) {
        return Control<QLineEdit>(screen, QString::fromLatin1(name))->text();
    }

    int client_ = 0;
};

// A rate of 100 or more is refused; incomes are rounded to whole zloty; the row's tax is
// its taxable income at its rate, in whole zloty.
TEST_F(TIft1FrmTest, ARowTakesItsAmountsAsTheRecordDoes) {
    TIft1Frm& screen = Open();
    struct Case {
        const char* edit;
        const char* typed;
        Currency kept;
    };
    for (const Case& c : {Case{"F35", "20", Currency::FromZloty(20)},
                          {"F35", "100", Currency::FromZloty(20)},
                          {"F34", "1000,50", Currency::FromZloty(1001)},
                          {"F39", "99,99", Currency::FromRaw(999900)}}) {
        Enter(screen, QString::fromLatin1(c.edit), QString::fromLatin1(c.typed));
        EXPECT_EQ(screen.Record().GetValue(QString::fromLatin1(c.edit).mid(1).toUInt()), c.kept) << c.edit;
        EXPECT_EQ(Control<TGSkEditCalc>(screen, QString::fromLatin1(c.edit))->Value(), c.kept) << c.edit;
    }
    EXPECT_EQ(LabelText(screen, QStringLiteral("F36Lbl")), QStringLiteral("200 zł"));
}

// The father's name completes from the male names, the mother's from the female ones, the
// recipient's own from all; the recipient's country, town and street from the headers'.
TEST_F(TIft1FrmTest, NamesCompleteFromTheirOwnLists) {
    TIft1Frm& screen = Open();
    for (const auto& [edit, proposed] : {std::pair{"F21", "Jacek"}, {"F22", "Jadwiga"}, {"F20", "Jacek"}}) {
        Type(screen, QString::fromLatin1(edit), QStringLiteral("J"));
        EXPECT_EQ(Shown(screen, edit), QString::fromLatin1(proposed)) << edit;
    }
    Type(screen, QStringLiteral("F29"), QStringLiteral("J"));
    EXPECT_EQ(Shown(screen, "F29"), QStringLiteral("J"));
}

TEST_F(TIft1FrmTest, ThePayerIsOneKindAtMost) {
    TIft1Frm& screen = Open();
    Click(screen, QStringLiteral("F7_2"));
    Click(screen, QStringLiteral("F7_1"));
    EXPECT_FALSE(Checked(screen, QStringLiteral("F7_2")));
    Click(screen, QStringLiteral("F7_1"));
    EXPECT_FALSE(screen.Record().P7_1 || screen.Record().P7_2);
}

// Cancelling commits the male and the female first-name lists as saving does.
TEST_F(TIft1FrmTest, ClosingCommitsTheFirstNameLists) {
    TIft1Frm& screen = Open();
    Type(screen, QStringLiteral("F21"), QStringLiteral("J"));
    Type(screen, QStringLiteral("F22"), QStringLiteral("J"));
    ASSERT_TRUE(DM->trMeskie.InTransaction() && DM->trZenskie.InTransaction());
    screen.CancelBtn()->click();
    EXPECT_FALSE(DM->trMeskie.InTransaction());
    EXPECT_FALSE(DM->trZenskie.InTransaction());
}

// The name lines, the recipient and a row are saved, a keyboard save keeping the text typed
// last, and come back when the information is reopened.
TEST_F(TIft1FrmTest, SavesWhatWasTypedAndReopensWithIt) {
    TIft1Frm& screen = Open();
    auto* nazwa = Control<QPlainTextEdit>(screen, QStringLiteral("FNazwa"));
    FocusOn(screen, nazwa);
    nazwa->setPlainText(QStringLiteral("Alfa\nSpółka z o.o."));
    Enter(screen, QStringLiteral("F38"), QStringLiteral("1000"));
    Enter(screen, QStringLiteral("F39"), QStringLiteral("15"));
    Type(screen, QStringLiteral("F19"), QStringLiteral("Müller"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    const int pitId = screen.Record().PitId;
    CloseScreen();

    TIft1Frm& again = Open(pitId);
    EXPECT_EQ(Control<QPlainTextEdit>(again, QStringLiteral("FNazwa"))->toPlainText(),
              QStringLiteral("Alfa\nSpółka z o.o."));
    EXPECT_EQ(Shown(again, "F19"), QStringLiteral("Müller"));
    EXPECT_EQ(LabelText(again, QStringLiteral("F40Lbl")), QStringLiteral("150 zł"));
}

} // namespace
