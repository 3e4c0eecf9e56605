// What the three PIT-5L entry screens do alike: a keyboard save keeps the value still being typed, the count
// typed last and the texts not yet stored, and what is saved is what the screen shows; a refused entry is put
// back at once; a failed save keeps the window open; the findings lead to their controls.

#include "Pit5LScreenTesting.h"
#include "screens/EntryScreen.h"

using namespace currency_literals;

namespace {

template <class S> class Pit5LScreensTest : public Pit5LScreenTest<S> {};
using Pit5LScreens = ::testing::Types<TPit5L_3Frm, TPit5L_2Frm, TPit5LFrm>;
TYPED_TEST_SUITE(Pit5LScreensTest, Pit5LScreens);

TYPED_TEST(Pit5LScreensTest, RefusedSumAndImpossibleDateArePutBack) {
    TypeParam& screen = this->Open();
    // Edition 3 takes the advances of the earlier months (31) as typed, so its sums can be
    // driven out of the range of amounts.
    if constexpr (std::is_same_v<TypeParam, TPit5L_3Frm>)
        this->ExpectSumsKeptInRange(screen);
    this->ExpectImpossibleDateRefused(screen, QStringLiteral("FDataUr"));
    // A negative amount of a position is refused, and the amount held before shows again.
    this->Enter(screen, QStringLiteral("F19"), QStringLiteral("100"));
    this->Enter(screen, QStringLiteral("F19"), QStringLiteral("-5"));
    EXPECT_EQ(screen.Record().GetValue(19), 100_zl);
    EXPECT_EQ(this->template Control<TGSkEditCalc>(screen, QStringLiteral("F19"))->Value(), 100_zl);
}

TYPED_TEST(Pit5LScreensTest, KeyboardSaveStoresWhatTheScreenShows) {
    // The second round saves over the declaration the first one wrote.
    for (const bool accelerator : {false, true}) {
        const char* costs = accelerator ? "250" : "400";
        TypeParam& screen = this->Open();
        // A text left is stored only by the save; a count typed and left stays when an
        // amount is left after it; the costs typed and not left are stored by the key.
        this->Enter(screen, QStringLiteral("FMiasto"),
                    accelerator ? QStringLiteral("Tarnów") : QStringLiteral("Bochnia"));
        this->Enter(screen, QStringLiteral("F79"), accelerator ? QStringLiteral("3") : QStringLiteral("2"));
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
        EXPECT_EQ(stored.P79, accelerator ? 3 : 2);
        // The totals on the screen are those saved.
        for (int pole : {21, 25, 27, 33}) {
            const auto* cell = [&]() -> const CellDescription<typename TestFixture::R>* {
                const CellDescription<typename TestFixture::R>* found = nullptr;
                screen.Description().ForEachCell([&](const auto& c) {
                    if (c.Pole == pole && c.Kind == CellKind::Computed)
                        found = &c;
                });
                return found;
            }();
            ASSERT_NE(cell, nullptr) << pole;
            EXPECT_EQ(this->template Control<QLabel>(screen, cell->ControlName())->text(),
                      screens::FormatLabel(stored.GetValue(static_cast<unsigned>(pole)), cell->Format))
                << pole;
        }
        this->CloseScreen();
    }
}

TYPED_TEST(Pit5LScreensTest, FailedSaveKeepsTheWindowAndCancelWritesNothing) {
    TypeParam& screen = this->Open();
    this->Enter(screen, QStringLiteral("F19"), QStringLiteral("500"));
    // A letter the database's code page cannot hold: the database refuses the save.
    this->Enter(screen, QStringLiteral("FNazwisko"), QStringLiteral("Nowak漢"));
    screen.PostBtn()->click();
    EXPECT_NE(screen.result(), QDialog::Accepted);
    EXPECT_TRUE(screen.isVisible());
    ASSERT_EQ(this->Shown().Messages().size(), 1u);
    EXPECT_EQ(this->template Control<QLineEdit>(screen, QStringLiteral("FNazwisko"))->text(),
              QStringLiteral("Nowak漢"));
    EXPECT_EQ(this->StoredId(), 0);

    this->Enter(screen, QStringLiteral("FNazwisko"), QStringLiteral("Nowak"));
    screen.PostBtn()->click();
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(this->Stored().Nazwisko, QStringLiteral("Nowak"));

    // Changes followed by a visit to the findings and cancel are not written.
    TypeParam& again = this->Open();
    this->Enter(again, QStringLiteral("F19"), QStringLiteral("900"));
    again.PageControl()->setCurrentWidget(again.TabWeryf());
    again.CancelBtn()->click();
    EXPECT_EQ(again.result(), QDialog::Rejected);
    EXPECT_EQ(this->Stored().GetValue(19), 500_zl);
}

TYPED_TEST(Pit5LScreensTest, VerificationListsTheFindingsAndLeadsToTheirControls) {
    TypeParam& screen = this->Open();
    // A business of part H in use asks for its REGON; the office typed and not left is stored.
    this->Enter(screen, QStringLiteral("F43"), QStringLiteral("526-000-12-46"));
    this->Type(screen, QStringLiteral("FUrzad"), QStringLiteral("Urząd Skarbowy Kraków-Krowodrza"));
    screen.PageControl()->setCurrentWidget(screen.TabWeryf());
    const QString text = screen.EdWeryf()->toPlainText();
    const QString regon = QStringLiteral("Pozycja 44 - REGON nie podany");
    EXPECT_TRUE(text.contains(regon)) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Pozycja 5 - "))) << text.toStdString();

    const qsizetype row = text.split(QLatin1Char('\n')).indexOf(regon);
    ASSERT_GE(row, 0);
    QPlainTextEdit* memo = screen.EdWeryf();
    const QTextCursor at(memo->document()->findBlockByNumber(static_cast<int>(row)));
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, memo->cursorRect(at).center());
    EXPECT_EQ(QApplication::focusWidget(), screen.template findChild<QWidget*>(QStringLiteral("F44")));
    EXPECT_EQ(screen.PageControl()->currentIndex(), Pit5LEditionOf<TypeParam>::HPage);
}

} // namespace
