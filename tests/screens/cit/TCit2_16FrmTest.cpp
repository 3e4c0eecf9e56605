// The CIT-2 entry screen: its description against the record, amounts refused or cut as
// the record takes them, dates stored as soon as they are left and texts only by verifying
// or saving, the pair of boxes, the tax label shown only with a tax, the ">" that takes the
// advances of the previous declaration of the year, and saving.

#include "../ScreenTesting.h"
#include "core/ValueStore.h"
#include "records/cit/TCit2.h"
#include "screens/PccCitIftScreens.h"

#include <QPushButton>
#include <QToolButton>

namespace {

class TCit2_16FrmTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        client_ = AddCompany();
    }
    TCit2_16Frm& Open(int pitId = 0) { return Opened(std::make_unique<TCit2_16Frm>(), pitId, client_); }
    static Currency Value(QWidget& screen, const char* name) {
        return Control<TGSkEditCalc>(screen, QString::fromLatin1(name))->Value();
    }
    static QString Shown(QWidget& screen, const char* name) {
        return Control<QLineEdit>(screen, QString::fromLatin1(name))->text();
    }
    // A CIT-2 of the client for January to `end` 2006 with advances of `advances` zloty due
    // before it and an income giving more; returns its position 42.
    Currency SaveEarlier(const QDate& end, int advances) {
        TCit2 r;
        r.Load(0, client_);
        r.P4 = QDate(2006, 1, 1);
        r.P5 = end;
        r.SetValue(19, Currency::FromZloty(100000));
        r.SetValue(21, Currency::FromZloty(40000));
        r.SetValue(40, Currency::FromZloty(advances));
        EXPECT_TRUE(r.Save());
        return r.GetValue(42);
    }

    int client_ = 0;
};

// Each amount is stored when left, as the record takes it; what it refuses shows its
// previous value again at once.
TEST_F(TCit2_16FrmTest, AmountsShowWhatTheRecordKept) {
    TCit2_16Frm& screen = Open();
    struct Case {
        const char* edit;
        const char* typed;
        Currency kept;
        const char* shown;
    };
    Enter(screen, QStringLiteral("F19"), QStringLiteral("500"));
    for (const Case& c : {Case{"F19", "-100", Currency::FromZloty(500), nullptr},
                          {"F36", "100", Currency::FromZloty(19), "19 %"},
                          {"F36", "99", Currency::FromZloty(99), "99 %"},
                          {"F36", "18,5", Currency::FromRaw(185000), "18,5 %"}, // a rate keeps its decimals
                          {"F40", "1234,56", Currency::FromZloty(1234), "1\u00a0234 zł"}}) {
        Enter(screen, QString::fromLatin1(c.edit), QString::fromLatin1(c.typed));
        EXPECT_EQ(screen.Record().GetValue(QString::fromLatin1(c.edit).mid(1).toUInt()), c.kept) << c.edit;
        EXPECT_EQ(Value(screen, c.edit), c.kept) << c.edit;
        if (c.shown) {
            EXPECT_EQ(Shown(screen, c.edit), QString::fromUtf8(c.shown)) << c.edit;
        }
    }
    EXPECT_EQ(LabelText(screen, QStringLiteral("F22Lbl")), FormatCurrencyText(Currency::FromZloty(500)));
}

// The tax on income spent on other purposes shows only once there is one, in whole zloty.
TEST_F(TCit2_16FrmTest, TaxOnOtherPurposesShowsOnlyWithATax) {
    TCit2_16Frm& screen = Open();
    auto* label = Control<QLabel>(screen, QStringLiteral("F46Lbl"));
    EXPECT_FALSE(label->isVisibleTo(&screen));
    Enter(screen, QStringLiteral("F45"), QStringLiteral("10000"));
    EXPECT_TRUE(label->isVisibleTo(&screen));
    EXPECT_EQ(label->text(), QString::fromUtf8("1\u00a0900 zł"));
}

// Dates reach the record when left; texts and counts wait for the verification or the save.
TEST_F(TCit2_16FrmTest, DatesAreStoredWhenLeftAndTextsWhenVerified) {
    TCit2_16Frm& screen = Open();
    Enter(screen, QStringLiteral("FDoDnia"), QStringLiteral("31032006"));
    EXPECT_EQ(screen.Record().P5, QDate(2006, 3, 31));
    Enter(screen, QStringLiteral("FUrzad"), QStringLiteral("Urząd Skarbowy Gdańsk"));
    Enter(screen, QStringLiteral("F50"), QStringLiteral("2"));
    EXPECT_TRUE(screen.Record().P6.isEmpty());
    screen.PageControl()->setCurrentWidget(screen.TabWeryf());
    EXPECT_EQ(screen.Record().P6, QStringLiteral("Urząd Skarbowy Gdańsk"));
    EXPECT_EQ(screen.Record().P50, 2);
    EXPECT_TRUE(screen.EdWeryf()->toPlainText().contains(QStringLiteral("Pozycja 4  - data nie podana")));
    // An impossible date is refused when left: the date before comes back, in the record too.
    Enter(screen, QStringLiteral("FOdDnia"), QStringLiteral("05032006"));
    EXPECT_EQ(screen.Record().P4, QDate(2006, 3, 5));
    ShownMessages().Clear();
    Enter(screen, QStringLiteral("FOdDnia"), QStringLiteral("31022006"));
    EXPECT_EQ(ShownMessages().LastText(), QString::fromUtf8(TDateEditN::RefusedMessage));
    EXPECT_EQ(Control<TDateEditN>(screen, QStringLiteral("FOdDnia"))->Date(), QDate(2006, 3, 5));
    EXPECT_EQ(screen.Record().P4, QDate(2006, 3, 5));
}

TEST_F(TCit2_16FrmTest, ThePurposeIsOneBoxAtMost) {
    TCit2_16Frm& screen = Open();
    EXPECT_TRUE(Checked(screen, QStringLiteral("F7_1")));
    Click(screen, QStringLiteral("F7_2"));
    EXPECT_FALSE(Checked(screen, QStringLiteral("F7_1")));
    Click(screen, QStringLiteral("F7_2"));
    EXPECT_FALSE(screen.Record().P7_1 || screen.Record().P7_2);
}

// ">" takes position 42 of the declaration ending last before this one's end in the same
// year, by the end of period as last left; none before it gives 0.
TEST_F(TCit2_16FrmTest, AdvancesComeFromThePreviousDeclarationOfTheYear) {
    SaveEarlier(QDate(2005, 12, 31), 9000);
    const Currency january = SaveEarlier(QDate(2006, 1, 31), 0);
    const Currency february = SaveEarlier(QDate(2006, 2, 28), 20000);
    ASSERT_NE(january, february);
    TCit2_16Frm& screen = Open();
    auto* wstaw = Control<QToolButton>(screen, QStringLiteral("WstawBtn"));
    Enter(screen, QStringLiteral("FDoDnia"), QStringLiteral("31032006"));
    FocusOn(screen, wstaw);
    wstaw->click();
    EXPECT_EQ(screen.Record().GetValue(40), CutToZloty(february));
    EXPECT_EQ(Value(screen, "F40"), CutToZloty(february));
    Enter(screen, QStringLiteral("FDoDnia"), QStringLiteral("28022006"));
    wstaw->click();
    EXPECT_EQ(Value(screen, "F40"), CutToZloty(january));
    Enter(screen, QStringLiteral("FDoDnia"), QStringLiteral("31012006"));
    wstaw->click();
    EXPECT_EQ(Value(screen, "F40"), Currency());
}

// A keyboard save keeps the text typed last; the declaration reopens with it. A save the
// database refuses keeps the window open with what was typed.
TEST_F(TCit2_16FrmTest, SavesWhatWasTypedAndKeepsTheWindowWhenRefused) {
    TCit2_16Frm& screen = Open();
    Enter(screen, QStringLiteral("FOdDnia"), QStringLiteral("01012006"));
    Enter(screen, QStringLiteral("FDoDnia"), QStringLiteral("31032006"));
    Enter(screen, QStringLiteral("F19"), QStringLiteral("12345,67"));
    Type(screen, QStringLiteral("F53"), QStringLiteral("Firma 漢"));
    screen.PostBtn()->click();
    EXPECT_NE(screen.result(), QDialog::Accepted);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_FALSE(ShownMessages().Messages().empty());
    Type(screen, QStringLiteral("F53"), QStringLiteral("Anna Nowak"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(screen.result(), QDialog::Accepted);
    const int pitId = screen.Record().PitId;
    CloseScreen();

    TCit2_16Frm& again = Open(pitId);
    EXPECT_EQ(Shown(again, "F53"), QStringLiteral("Anna Nowak"));
    EXPECT_EQ(Value(again, "F19"), Currency::FromRaw(123456700));
    EXPECT_EQ(Control<TDateEditN>(again, QStringLiteral("FDoDnia"))->Date(), QDate(2006, 3, 31));
}

TEST_F(TCit2_16FrmTest, AFindingLeadsToItsControl) {
    TCit2_16Frm& screen = Open();
    screen.PageControl()->setCurrentWidget(screen.TabWeryf());
    ASSERT_TRUE(screen.EdWeryf()->toPlainText().contains(QStringLiteral("Pozycja 53")));
    screen.GoToPosition(53);
    EXPECT_EQ(QApplication::focusWidget(), screen.findChild<QWidget*>(QStringLiteral("F53")));
    EXPECT_EQ(screen.PageControl()->currentIndex(), 1);
}

} // namespace
