// What the PIT-5 entry screens of every edition of the table of editions do alike, a case each:
// a keyboard save keeps the value still being typed and the texts not yet stored, a failed save
// keeps the window open with everything typed, and the findings lead to their controls.

#include "KindScreenTesting.h"
#include "records/pit/Pit5Common.h"
#include "screens/pit/PitScreens.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

using namespace currency_literals;

namespace {

class Pit5ScreensTest : public KindScreenTest<Pit5Common, Kind::Pit5, KeyOrder::ClientPeriod> {
protected:
    void SetUp() override {
        KindScreenTest::SetUp();
        keys_.PodatId = AddTaxpayer();
    }

    // Where row 1 of part K starts and the page that holds it, in the case's edition (a new
    // edition's, its neighbour's).
    struct PartK {
        const char* Edition;
        int K1, Page;
    };
    const PartK* PartKOfEdition() const {
        static constexpr PartK parts[] = {{"15", 64, 2}, {"14", 64, 2}, {"13", 66, 6}};
        return OfRowEdition(parts);
    }
};

TEST_P(Pit5ScreensTest, RefusedSumAndImpossibleDateArePutBack) {
    ForRow([&]<class S>(std::type_identity<S>) {
        S& screen = Open<S>();
        ExpectSumsKeptInRange(screen);
        ExpectImpossibleDateRefused(screen, QStringLiteral("FDataUr"));
    });
}

TEST_P(Pit5ScreensTest, KeyboardSaveStoresTheValueStillBeingTyped) {
    ForRow([&]<class S>(std::type_identity<S>) {
        // The second round saves over the declaration the first one wrote.
        for (const bool accelerator : {false, true}) {
            const char* costs = accelerator ? "250" : "400";
            S& screen = Open<S>();
            // A text left is stored only by the save; an amount typed and not left by the key.
            Enter(screen, QStringLiteral("FMiasto"),
                  accelerator ? QStringLiteral("Tarnów") : QStringLiteral("Bochnia"));
            Enter(screen, QStringLiteral("F19"), QStringLiteral("1000"));
            Type(screen, QStringLiteral("F20"), QLatin1String(costs));
            if (accelerator)
                QTest::keyClick(screen.windowHandle(), Qt::Key_Z, Qt::AltModifier);
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([&] { return screen.result() == QDialog::Accepted; }, 2000));
            const auto stored = Stored<S>();
            const Currency kosztyZl = Currency::FromZloty(QByteArray(costs).toInt());
            EXPECT_EQ(stored.GetValue(20), kosztyZl);
            EXPECT_EQ(stored.GetValue(21), 1000_zl - kosztyZl);
            EXPECT_EQ(stored.P16, accelerator ? QStringLiteral("Tarnów") : QStringLiteral("Bochnia"));
            CloseScreen();
        }
    });
}

TEST_P(Pit5ScreensTest, FailedSaveKeepsTheWindowAndCancelWritesNothing) {
    ForRow([&]<class S>(std::type_identity<S>) {
        ExpectFailedSaveKeptAndCancelUnwritten<S>(19, &RecordOf<S>::Nazwisko);
    });
}

TEST_P(Pit5ScreensTest, VerificationListsTheFindingsAndLeadsToTheirControls) {
    ForRow([&]<class S>(std::type_identity<S>) {
        const PartK* partK = PartKOfEdition();
        ASSERT_NE(partK, nullptr);
        const int k1 = partK->K1;
        S& screen = Open<S>();
        // A business row in use asks for its REGON; the office typed and not left is stored.
        Enter(screen, QStringLiteral("F%1").arg(k1), QStringLiteral("526-000-12-46"));
        Type(screen, QStringLiteral("FUrzad"), QStringLiteral("Urząd Skarbowy Kraków-Krowodrza"));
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
        EXPECT_EQ(screen.PageControl()->currentIndex(), partK->Page);
    });
}

INSTANTIATE_TEST_SUITE_P(Editions, Pit5ScreensTest,
                         ::testing::Range<std::size_t>(0, Pit5ScreensTest::Names().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& p) {
                             return Pit5ScreensTest::Names().at(p.param);
                         });

} // namespace
