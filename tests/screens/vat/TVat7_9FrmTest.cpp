// The VAT-7 edition 9 entry screen: amounts recompute when left, a keyboard save keeps the
// value typed last, a failed save keeps the window open, cancel writes nothing, the box
// pairs, the warnings of section E, and the findings that lead to their controls.

#include "../ScreenTesting.h"
#include "screens/vat/VatScreens.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

using namespace currency_literals;

namespace {

class Vat7_9FrmTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        client_ = AddCompany();
    }
    // The screen opened on a new declaration of March 2006 and shown.
    TVat7_9Frm& Open() { return Opened(std::make_unique<TVat7_9Frm>(), client_, 2006, 3); }
    // The declaration as stored, read into a fresh record.
    TVat7_9 Stored() const {
        TVat7_9 r;
        r.Load(client_, 2006, 3);
        return r;
    }

    int client_ = 0;
};

TEST_F(Vat7_9FrmTest, RefusedSumAndImpossibleDateArePutBack) {
    TVat7_9Frm& screen = Open();
    ExpectSumsKeptInRange(screen);
    ExpectImpossibleDateRefused(screen, QStringLiteral("F70"));
}

TEST_F(Vat7_9FrmTest, LeavingAnAmountStoresItCutAndRecomputesTheTotals) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> typed;
        std::vector<std::pair<const char*, const char*>> shown; // control -> text
    };
    const Case cases[] = {
        // Grosze are cut; the edit shows whole zloty grouped, the base total follows.
        {{{"F20", "1234,56"}}, {{"F20", "1 234"}, {"F40Lbl", "1 234"}}},
        // A negative amount is cut towards zero.
        {{{"F21", "-12,7"}}, {{"F21", "-12"}, {"F40Lbl", "-12"}}},
        // Tax due less input tax is to be paid; the surplus stays 0.
        {{{"F28", "10000"}, {"F29", "2200"}, {"F47", "200"}},
         {{"F41Lbl", "2 200"}, {"F50Lbl", "200"}, {"F53Lbl", "2 000"}, {"F55Lbl", "0"}}},
        // More input tax than due: a surplus, of which the refund is not carried over.
        {{{"F29", "100"}, {"F47", "500"}, {"F56", "150"}},
         {{"F53Lbl", "0"}, {"F55Lbl", "400"}, {"F59Lbl", "250"}}},
    };
    for (const Case& c : cases) {
        TVat7_9Frm& screen = Open();
        for (const auto& [name, text] : c.typed)
            Enter(screen, QLatin1String(name), QString::fromUtf8(text));
        for (const auto& [name, text] : c.shown) {
            const QString n = QLatin1String(name);
            const QString shown = n.endsWith(QLatin1String("Lbl")) ? LabelText(screen, n)
                                                                   : Control<QLineEdit>(screen, n)->text();
            EXPECT_EQ(shown, Grouped(text)) << name;
        }
    }
}

TEST_F(Vat7_9FrmTest, KeyboardSaveStoresTheValueStillBeingTyped) {
    struct Case {
        bool accelerator;
        const char* input;
        Currency toPay;
    };
    // The second round saves over the declaration the first one wrote.
    for (const Case& c : {Case{false, "200", 2000_zl}, Case{true, "700", 1500_zl}}) {
        TVat7_9Frm& screen = Open();
        Enter(screen, QStringLiteral("F29"), QStringLiteral("2200"));
        Type(screen, QStringLiteral("F47"), QLatin1String(c.input));
        if (c.accelerator)
            QTest::keyClick(screen.windowHandle(), Qt::Key_Z, Qt::AltModifier);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The accelerator presses the button after a short animation.
        EXPECT_TRUE(QTest::qWaitFor([&] { return screen.result() == QDialog::Accepted; }, 2000));
        const TVat7_9 stored = Stored();
        EXPECT_EQ(stored.GetValue(47), 2200_zl - c.toPay);
        EXPECT_EQ(stored.GetValue(53), c.toPay);
        EXPECT_EQ(screen.Record().DoZaplaty(), c.toPay);
        CloseScreen();
    }
}

TEST_F(Vat7_9FrmTest, FailedSaveKeepsTheWindowAndCancelWritesNothing) {
    TVat7_9Frm& screen = Open();
    Enter(screen, QStringLiteral("F20"), QStringLiteral("500"));
    // A character the database's code page cannot hold: the database refuses the save.
    Type(screen, QStringLiteral("FNazwa"), QStringLiteral("Firma 漢"));
    screen.PostBtn()->click();
    EXPECT_NE(screen.result(), QDialog::Accepted);
    EXPECT_TRUE(screen.isVisible());
    ASSERT_EQ(Shown().Messages().size(), 1u);
    EXPECT_FALSE(Shown().Messages()[0].text.isEmpty());
    EXPECT_EQ(Control<QLineEdit>(screen, QStringLiteral("F20"))->text(), QStringLiteral("500"));
    EXPECT_EQ(FindPitId(::Kind::Vat7, client_, 2006, 3), 0);

    // Put right, it saves.
    Type(screen, QStringLiteral("FNazwa"), QStringLiteral("Firma"));
    screen.PostBtn()->click();
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(Stored().P9, QStringLiteral("Firma"));

    // Changes followed by cancel are not written.
    TVat7_9Frm& again = Open();
    Enter(again, QStringLiteral("F20"), QStringLiteral("900"));
    again.CancelBtn()->click();
    EXPECT_EQ(again.result(), QDialog::Rejected);
    EXPECT_EQ(Stored().GetValue(20), 500_zl);
}

TEST_F(Vat7_9FrmTest, EditorsCompleteFromTheDictionariesOfSavedDeclarations) {
    TVat7_9Frm& screen = Open();
    Type(screen, QStringLiteral("FWojew"), QStringLiteral("m"));
    auto* wojew = Control<QLineEdit>(screen, QStringLiteral("FWojew"));
    EXPECT_EQ(wojew->text(), QStringLiteral("Małopolskie"));
    EXPECT_EQ(wojew->selectedText(), QStringLiteral("ałopolskie"));
    Enter(screen, QStringLiteral("FUrzad"), QStringLiteral("Drugi Urząd Skarbowy Kraków"));
    screen.PostBtn()->click();
    ASSERT_EQ(screen.result(), QDialog::Accepted);

    // The office saved just now completes on the next screen, of another client.
    client_ = AddCompany(QStringLiteral("Beta S.A."));
    TVat7_9Frm& next = Open();
    Type(next, QStringLiteral("FUrzad"), QStringLiteral("d"));
    EXPECT_EQ(Control<QLineEdit>(next, QStringLiteral("FUrzad"))->text(),
              QStringLiteral("Drugi Urząd Skarbowy Kraków"));
}

TEST_F(Vat7_9FrmTest, BoxPairsKeepOneBoxOrNone) {
    TVat7_9Frm& screen = Open();
    // A new declaration is "złożenie deklaracji".
    EXPECT_TRUE(Checked(screen, QStringLiteral("F7_1")));
    Click(screen, QStringLiteral("F7_2"));
    EXPECT_FALSE(Checked(screen, QStringLiteral("F7_1")));
    EXPECT_TRUE(screen.Record().P7_2);
    Click(screen, QStringLiteral("F7_2"));
    EXPECT_FALSE(Checked(screen, QStringLiteral("F7_2")));
    EXPECT_FALSE(screen.Record().P7_1 || screen.Record().P7_2);
    // Single boxes of section F are independent.
    Click(screen, QStringLiteral("F60"));
    Click(screen, QStringLiteral("F62"));
    EXPECT_TRUE(screen.Record().P60 && screen.Record().P62);
}

TEST_F(Vat7_9FrmTest, NewDeclarationShowsItsPeriodAndWarningsTurnRed) {
    TVat7_9Frm& screen = Open();
    EXPECT_EQ(LabelText(screen, QStringLiteral("FMies")), QStringLiteral("3"));
    EXPECT_EQ(LabelText(screen, QStringLiteral("FRok")), QStringLiteral("2006"));
    EXPECT_EQ(screen.windowTitle(), screen.Record().Caption());

    Enter(screen, QStringLiteral("F57"), QStringLiteral("100"));
    auto* f57 = Control<QLineEdit>(screen, QStringLiteral("F57"));
    auto* f58 = Control<QLineEdit>(screen, QStringLiteral("F58"));
    EXPECT_EQ(f57->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(f58->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_TRUE(f57->toolTip().startsWith(QStringLiteral("Suma kwot z poz.57 i 58")));
    Enter(screen, QStringLiteral("F57"), QStringLiteral("0"));
    EXPECT_EQ(f58->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_TRUE(f58->toolTip().isEmpty());
}

TEST_F(Vat7_9FrmTest, VerificationListsTheFindingsAndLeadsToTheirControls) {
    TVat7_9Frm& screen = Open();
    Enter(screen, QStringLiteral("F58"), QStringLiteral("70"));
    // Typed and not left: the tab's accelerator stores it before the findings.
    Type(screen, QStringLiteral("F28"), QStringLiteral("1000"));
    QTest::keyClick(screen.windowHandle(), Qt::Key_W, Qt::AltModifier);
    ASSERT_EQ(screen.PageControl()->currentWidget(), screen.TabWeryf());
    const QString text = screen.EdWeryf()->toPlainText();
    EXPECT_TRUE(text.contains(
        QStringLiteral("Pozycja 57, 58 - suma kwot z poz.57 i 58 nie może przekroczyć kwoty z poz.56")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pozycja 29 - nie podano kwoty podatku należnego")));

    // A double click on a finding focuses the control of its (first) position.
    const QStringList lines = text.split(QLatin1Char('\n'));
    const qsizetype row = lines.indexOf(QStringLiteral("Pozycja 29 - nie podano kwoty podatku należnego"));
    ASSERT_GE(row, 0);
    QPlainTextEdit* memo = screen.EdWeryf();
    QTextCursor at(memo->document()->findBlockByNumber(static_cast<int>(row)));
    const QPoint point = memo->cursorRect(at).center();
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, point);
    EXPECT_EQ(QApplication::focusWidget(), screen.findChild<QWidget*>(QStringLiteral("F29")));
    EXPECT_EQ(screen.PageControl()->currentIndex(), 0);
}

} // namespace
