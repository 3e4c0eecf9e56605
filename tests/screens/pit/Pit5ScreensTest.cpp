// What the three PIT-5 entry screens do alike: a keyboard save keeps the value still being
// typed and the texts not yet stored, a failed save keeps the window open with everything typed, and the
// findings lead to their controls.

#include "Pit5ScreenTesting.h"

using namespace currency_literals;

namespace {

template <class S> class Pit5ScreensTest : public Pit5ScreenTest<S> {};
using Pit5Screens = ::testing::Types<TPit5_15Frm, TPit5_14Frm, TPit5Frm>;
TYPED_TEST_SUITE(Pit5ScreensTest, Pit5Screens);

TYPED_TEST(Pit5ScreensTest, RefusedSumAndImpossibleDateArePutBack) {
    TypeParam& screen = this->Open();
    this->ExpectSumsKeptInRange(screen);
    this->ExpectImpossibleDateRefused(screen, QStringLiteral("FDataUr"));
}

TYPED_TEST(Pit5ScreensTest, KeyboardSaveStoresTheValueStillBeingTyped) {
    // The second round saves over the declaration the first one wrote.
    for (const bool accelerator : {false, true}) {
        const char* costs = accelerator ? "250" : "400";
        TypeParam& screen = this->Open();
        // A text left is stored only by the save; an amount typed and not left by the key.
        this->Enter(screen, QStringLiteral("FMiasto"),
                    accelerator ? QStringLiteral("Tarnów") : QStringLiteral("Bochnia"));
        this->Enter(screen, QStringLiteral("F19"), QStringLiteral("1000"));
        this->Type(screen, QStringLiteral("F20"), QLatin1String(costs));
        if (accelerator)
            QTest::keyClick(screen.windowHandle(), Qt::Key_Z, Qt::AltModifier);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return screen.result() == QDialog::Accepted; }, 2000));
        const auto stored = this->Stored();
        const Currency kosztyZl = Currency::FromZloty(QByteArray(costs).toInt());
        EXPECT_EQ(stored.GetValue(20), kosztyZl);
        EXPECT_EQ(stored.GetValue(21), 1000_zl - kosztyZl);
        EXPECT_EQ(stored.P16, accelerator ? QStringLiteral("Tarnów") : QStringLiteral("Bochnia"));
        this->CloseScreen();
    }
}

TYPED_TEST(Pit5ScreensTest, FailedSaveKeepsTheWindowAndCancelWritesNothing) {
    TypeParam& screen = this->Open();
    this->Enter(screen, QStringLiteral("F19"), QStringLiteral("500"));
    // A letter the database's code page cannot hold: the database refuses the save.
    this->Enter(screen, QStringLiteral("FNazwisko"), QStringLiteral("Nowak漢"));
    screen.PostBtn()->click();
    EXPECT_NE(screen.result(), QDialog::Accepted);
    EXPECT_TRUE(screen.isVisible());
    ASSERT_EQ(this->Shown().Messages().size(), 1u);
    EXPECT_FALSE(this->Shown().Messages()[0].text.isEmpty());
    EXPECT_EQ(this->template Control<QLineEdit>(screen, QStringLiteral("FNazwisko"))->text(),
              QStringLiteral("Nowak漢"));
    EXPECT_EQ(screen.Record().GetValue(19), 500_zl);
    EXPECT_EQ(this->StoredId(), 0);

    // Put right, it saves.
    this->Enter(screen, QStringLiteral("FNazwisko"), QStringLiteral("Nowak"));
    screen.PostBtn()->click();
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(this->Stored().Nazwisko, QStringLiteral("Nowak"));

    // Changes followed by a visit to the findings and cancel are not written.
    TypeParam& again = this->Open();
    this->Enter(again, QStringLiteral("F19"), QStringLiteral("900"));
    this->Enter(again, QStringLiteral("FNazwisko"), QStringLiteral("Kowal"));
    again.PageControl()->setCurrentWidget(again.TabWeryf());
    again.CancelBtn()->click();
    EXPECT_EQ(again.result(), QDialog::Rejected);
    EXPECT_EQ(this->Stored().GetValue(19), 500_zl);
    EXPECT_EQ(this->Stored().Nazwisko, QStringLiteral("Nowak"));
}

TYPED_TEST(Pit5ScreensTest, VerificationListsTheFindingsAndLeadsToTheirControls) {
    constexpr int k1 = Edition<TypeParam>::K1;
    TypeParam& screen = this->Open();
    // A business row in use asks for its REGON; the office typed and not left is stored.
    this->Enter(screen, QStringLiteral("F%1").arg(k1), QStringLiteral("526-000-12-46"));
    this->Type(screen, QStringLiteral("FUrzad"), QStringLiteral("Urząd Skarbowy Kraków-Krowodrza"));
    screen.PageControl()->setCurrentWidget(screen.TabWeryf());
    const QString text = screen.EdWeryf()->toPlainText();
    const QString regon = QStringLiteral("Pozycja %1 - REGON nie podany").arg(k1 + 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Pozycja 9 - kraj nie podany"))) << text.toStdString();
    EXPECT_TRUE(text.contains(regon)) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Pozycja 5 - "))) << text.toStdString();

    // A double click on a finding focuses the control of its position, on its page.
    const qsizetype row = text.split(QLatin1Char('\n')).indexOf(regon);
    ASSERT_GE(row, 0);
    QPlainTextEdit* memo = screen.EdWeryf();
    const QTextCursor at(memo->document()->findBlockByNumber(static_cast<int>(row)));
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, memo->cursorRect(at).center());
    EXPECT_EQ(QApplication::focusWidget(),
              screen.template findChild<QWidget*>(QStringLiteral("F%1").arg(k1 + 1)));
    EXPECT_EQ(screen.PageControl()->currentIndex(), Edition<TypeParam>::KPage);
}

} // namespace
