// The entry screens of PIT-8A, PIT-11/8B and PIT-13 on the older dialog: amounts typed reach the record and
// its totals; PIT-8A's tax cells follow their base and rate until typed over; the box groups keep one box; a
// keyboard save keeps the value still being typed; a refused save keeps the screen open;
// the findings lead to the control of their position.

#include "../ScreenTesting.h"
#include "core/Lookups.h"
#include "screens/pit/PitScreens.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

using namespace currency_literals;

namespace {

constexpr int Rok = 2006, Mies = 4;

class Pit8AScreensTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        company_ = AddCompany(QStringLiteral("Łąka Sp. z o.o."));
        person_ = AddTaxpayer();
    }

    TPit8AFrm& Open8A(int pitId = 0) {
        return Opened(std::make_unique<TPit8AFrm>(), pitId, company_, Rok, Mies);
    }
    TPit11Frm& Open11(int pitId = 0) { return Opened(std::make_unique<TPit11Frm>(), pitId, company_); }
    TPit13Frm& Open13(int pitId = 0) {
        return Opened(std::make_unique<TPit13Frm>(), pitId, person_, Rok, Mies);
    }

    template <class R> static R StoredAs(const EntryScreen<R>& screen) {
        R r;
        r.LoadStored(const_cast<EntryScreen<R>&>(screen).Record().PitId);
        return r;
    }

    // The text of an edit or a label, its thousands separators as plain blanks.
    static QString Showing(QWidget& screen, const char* name) {
        QWidget* w = Control(screen, QLatin1String(name));
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            text = edit->text();
        return text.replace(QChar(0x00A0), QLatin1Char(' '));
    }

    static void SaveFromKeyboard(QDialog& screen) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return screen.result() == QDialog::Accepted; }, 2000));
    }

    int company_ = 0, person_ = 0;
};

// A base of row 1 is taken in whole zloty and gives 10 % in tens of grosze; a base and a rate
// of row 5 give the record's tax of that base at that rate; the totals follow.
TEST_F(Pit8AScreensTest, Pit8ATaxesFollowTheirBasesAndRates) {
    TPit8AFrm& screen = Open8A();
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("PIT-8A (4/2006) - Łąka Sp. z o.o."));
    Enter(screen, QStringLiteral("F19"), QStringLiteral("12345,67"));
    EXPECT_EQ(screen.Record().GetValue(19), 12346_zl);
    EXPECT_EQ(screen.Record().GetValue(20), 1234.6_zl);
    Enter(screen, QStringLiteral("F27"), QStringLiteral("1000"));
    Enter(screen, QStringLiteral("F28"), QStringLiteral("15"));
    EXPECT_EQ(screen.Record().GetValue(29), TPit8A::TaxOf(1000_zl, 15_zl));
    EXPECT_EQ(screen.Record().GetValue(29), 150_zl);
    EXPECT_EQ(Control<TGSkEditCalc>(screen, QStringLiteral("F29"))->Value(), 150_zl);
    Enter(screen, QStringLiteral("F52"), QStringLiteral("84,6"));
    EXPECT_EQ(Showing(screen, "F51Lbl"), QString::fromUtf8("1 384,60 zł"));
    EXPECT_EQ(Showing(screen, "F53Lbl"), QString::fromUtf8("1 300,00 zł"));
    // A fee above the total leaves nothing to pay.
    Enter(screen, QStringLiteral("F52"), QStringLiteral("2000"));
    EXPECT_EQ(Showing(screen, "F53Lbl"), QString::fromUtf8("0,00 zł"));
}

// A tax typed over stays when its base or rate changes, and the base or rate is kept as
// entered (a base as its edit shows it, in whole zloty); what the screen shows after a
// keyboard save is what the record and the saved declaration hold, the last value still
// being typed included.
TEST_F(Pit8AScreensTest, Pit8ATaxTypedOverStaysThroughASave) {
    const struct {
        const char* Name;
        std::vector<std::pair<const char*, const char*>> Entered; // each left
        std::pair<const char*, const char*> Typing;               // typed, then Enter
        std::vector<std::pair<int, Currency>> Held;
    } cases[] = {
        {"base after a typed tax",
         {{"F19", "1000"}, {"F20", "77"}},
         {"F19", "2000,4"},
         {{19, 2000_zl}, {20, 77_zl}, {51, 77_zl}}},
        {"rate after a typed tax",
         {{"F27", "1000"}, {"F28", "15"}, {"F29", "99,91"}},
         {"F28", "20"},
         {{27, 1000_zl}, {28, 20_zl}, {29, 99.9_zl}, {51, 99.9_zl}}},
        {"tax typed last", {{"F42", "500"}}, {"F43", "12,34"}, {{42, 500_zl}, {43, 12.3_zl}, {53, 12.3_zl}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TPit8AFrm& screen = Open8A();
        for (const auto& [name, text] : c.Entered)
            Enter(screen, QLatin1String(name), QString::fromUtf8(text));
        Type(screen, QLatin1String(c.Typing.first), QString::fromUtf8(c.Typing.second));
        SaveFromKeyboard(screen);
        const TPit8A stored = StoredAs(screen);
        for (const auto& [pole, value] : c.Held) {
            EXPECT_EQ(screen.Record().GetValue(static_cast<unsigned>(pole)), value) << pole;
            EXPECT_EQ(stored.GetValue(static_cast<unsigned>(pole)), value) << pole;
            if (auto* edit = screen.findChild<TGSkEditCalc*>(QStringLiteral("F%1").arg(pole))) {
                EXPECT_EQ(edit->Value(), value) << pole;
            }
        }
        CloseScreen();
    }
}

// A rate above 99 and a negative amount are refused: the edit shows its value again.
TEST_F(Pit8AScreensTest, Pit8ARefusedValuesSnapBack) {
    TPit8AFrm& screen = Open8A();
    Enter(screen, QStringLiteral("F28"), QStringLiteral("19"));
    for (const char* refused : {"99,5", "100"}) {
        Enter(screen, QStringLiteral("F28"), QLatin1String(refused));
        EXPECT_EQ(Control<TGSkEditCalc>(screen, QStringLiteral("F28"))->Value(), 19_zl) << refused;
    }
    Enter(screen, QStringLiteral("F21"), QStringLiteral("-5"));
    EXPECT_EQ(Control<TGSkEditCalc>(screen, QStringLiteral("F21"))->Value(), Currency());
    EXPECT_EQ(screen.Record().GetValue(28), 19_zl);
}

// Each box group keeps at most one box: ticking one clears the other, unticking leaves none.
TEST_F(Pit8AScreensTest, BoxGroupsKeepOneBox) {
    TPit8AFrm& a = Open8A();
    Click(a, QStringLiteral("F7_2"));
    EXPECT_TRUE(Checked(a, QStringLiteral("F7_2")) && !Checked(a, QStringLiteral("F7_1")));
    EXPECT_TRUE(a.Record().P7_2 && !a.Record().P7_1);
    CloseScreen();
    TPit11Frm& b = Open11();
    const struct {
        const char* First;
        const char* Second;
    } groups[] = {{"F79_1", "F79_2"}, {"F33_1", "F33_4"}, {"F7_1", "F7_2"}};
    for (const auto& g : groups) {
        Click(b, QLatin1String(g.First));
        Click(b, QLatin1String(g.Second));
        EXPECT_TRUE(Checked(b, QLatin1String(g.Second)) && !Checked(b, QLatin1String(g.First))) << g.First;
        Click(b, QLatin1String(g.Second));
        EXPECT_FALSE(Checked(b, QLatin1String(g.Second)) || Checked(b, QLatin1String(g.First))) << g.First;
    }
    EXPECT_FALSE(b.Record().P79_1 || b.Record().P79_2);
}

// The incomes of PIT-11/8B: costs above revenue give 0; row 1 adds its two lines.
TEST_F(Pit8AScreensTest, Pit11IncomesFromRevenueAndCosts) {
    TPit11Frm& screen = Open11();
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("PIT-11/8B - Łąka Sp. z o.o."));
    Enter(screen, QStringLiteral("F52"), QStringLiteral("1000"));
    Enter(screen, QStringLiteral("F53"), QStringLiteral("1200"));
    EXPECT_EQ(Showing(screen, "F54Lbl"), QString::fromUtf8("0,00 zł"));
    for (const auto& [name, text] :
         {std::pair{"F34", "5000"}, {"F35", "1000"}, {"F38", "300"}, {"F39", "100"}})
        Enter(screen, QLatin1String(name), QLatin1String(text));
    EXPECT_EQ(Showing(screen, "F36Lbl"), QString::fromUtf8("4 200,00 zł"));
    EXPECT_EQ(screen.Record().GetValue(36), 4200_zl);
}

// PIT-13: income less costs, the base in whole zloty, 19 % of it in tens of grosze, and the
// part realised in this declaration lowered to the advance.
TEST_F(Pit8AScreensTest, Pit13AdvanceAndItsLimitation) {
    TPit13Frm& screen = Open13();
    Enter(screen, QStringLiteral("F20"), QStringLiteral("10000"));
    Enter(screen, QStringLiteral("F21"), QStringLiteral("2500,60"));
    EXPECT_EQ(Showing(screen, "F22Lbl"), QString::fromUtf8("7 499,40 zł"));
    EXPECT_EQ(Showing(screen, "F35Lbl"), QString::fromUtf8("7 499,00 zł"));
    EXPECT_EQ(Showing(screen, "F36Lbl"), QString::fromUtf8("1 424,80 zł"));
    Enter(screen, QStringLiteral("F41"), QStringLiteral("3000"));
    EXPECT_EQ(Control<TGSkEditCalc>(screen, QStringLiteral("F41"))->Value(), 1424.8_zl);
    EXPECT_EQ(Showing(screen, "F42Lbl"), QString::fromUtf8("0,00 zł"));
}

// Saved from the keyboard with a value still being typed, each screen's declaration holds
// it, and reopened it shows what was saved.
TEST_F(Pit8AScreensTest, KeyboardSaveKeepsTheValueStillBeingTyped) {
    {
        TPit11Frm& screen = Open11();
        Enter(screen, QStringLiteral("F4"), QStringLiteral("01012006"));
        Enter(screen, QStringLiteral("FNazwisko"), QStringLiteral("Żak"));
        Type(screen, QStringLiteral("F37"), QStringLiteral("321"));
        SaveFromKeyboard(screen);
        const TPit11 stored = StoredAs(screen);
        EXPECT_EQ(stored.GetValue(37), 321_zl);
        EXPECT_EQ(stored.P20, QStringLiteral("Żak"));
        EXPECT_EQ(stored.P4, QDate(2006, 1, 1));
        const int id = screen.Record().PitId;
        CloseScreen();
        TPit11Frm& again = Open11(id);
        EXPECT_EQ(Showing(again, "FNazwisko"), QStringLiteral("Żak"));
    }
    {
        TPit13Frm& screen = Open13();
        Enter(screen, QStringLiteral("F20"), QStringLiteral("1000"));
        Type(screen, QStringLiteral("FNIP"), QStringLiteral("8711002233"));
        SaveFromKeyboard(screen);
        const TPit13 stored = StoredAs(screen);
        EXPECT_EQ(stored.P1, QStringLiteral("871-100-22-33"));
        EXPECT_EQ(stored.GetValue(36), 190_zl);
    }
}

// A save the database refuses keeps the screen open with what was typed; findings lead to
// the control of their position.
TEST_F(Pit8AScreensTest, RefusedSaveKeepsTheScreenAndFindingsLeadToControls) {
    TPit13Frm& screen = Open13();
    Enter(screen, QStringLiteral("F20"), QStringLiteral("500"));
    Enter(screen, QStringLiteral("FNazwisko"), QStringLiteral("Nowak漢"));
    screen.PostBtn()->click();
    EXPECT_NE(screen.result(), QDialog::Accepted);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(Shown().Messages().size(), 1u);
    EXPECT_EQ(Control<QLineEdit>(screen, QStringLiteral("FNazwisko"))->text(), QStringLiteral("Nowak漢"));
    EXPECT_EQ(screen.Record().PitId, 0);
    CloseScreen();

    TPit8AFrm& a = Open8A();
    Enter(a, QStringLiteral("F54"), QStringLiteral("Jan"));
    a.PageControl()->setCurrentWidget(a.TabWeryf());
    const QString text = a.EdWeryf()->toPlainText();
    const QStringList lines = text.split(QLatin1Char('\n'));
    const auto row = std::find_if(lines.begin(), lines.end(), [](const QString& l) {
        return l.startsWith(QStringLiteral("Pozycja 55"));
    });
    ASSERT_NE(row, lines.end()) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Pozycja 54"))) << text.toStdString();
    QPlainTextEdit* memo = a.EdWeryf();
    const QTextCursor at(memo->document()->findBlockByNumber(static_cast<int>(row - lines.begin())));
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, memo->cursorRect(at).center());
    EXPECT_EQ(QApplication::focusWidget(), a.findChild<QWidget*>(QStringLiteral("F55")));
}

} // namespace
