// What the PIT-5L entry screens of every edition of the table of editions do alike, a case
// each: a keyboard save keeps the value still being typed, the count typed last and the texts
// not yet stored, and what is saved is what the screen shows; a refused entry is put back at
// once; a failed save keeps the window open; the findings lead to their controls.

#include "KindScreenTesting.h"
#include "records/pit/Pit5LForm.h"
#include "screens/EntryScreen.h"
#include "screens/pit/PitScreens.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <optional>
#include <utility>

using namespace currency_literals;

namespace {

class Pit5LScreensTest : public KindScreenTest<Pit5LForm, Kind::Pit5L, KeyOrder::ClientPeriod> {
protected:
    void SetUp() override {
        KindScreenTest::SetUp();
        keys_.PodatId = AddTaxpayer();
    }

    // The page that holds row 1 of part H in the case's edition (a new edition's, its
    // neighbour's).
    struct PartH {
        const char* Edition;
        int Page;
    };
    std::optional<int> PartHPage() const {
        static constexpr PartH pages[] = {{"3", 2}, {"2", 2}, {"1", 4}};
        const PartH* h = OfRowEdition(pages);
        return h ? std::optional<int>(h->Page) : std::nullopt;
    }
};

TEST_P(Pit5LScreensTest, RefusedSumAndImpossibleDateArePutBack) {
    ForRow([&]<class S>(std::type_identity<S>) {
        S& screen = Open<S>();
        // Edition 3 on takes the advances of the earlier months (31) as typed, so its sums can
        // be driven out of the range of amounts.
        if (RowEdition() >= 3)
            ExpectSumsKeptInRange(screen);
        ExpectImpossibleDateRefused(screen, QStringLiteral("FDataUr"));
        // A negative amount of a position is refused, and the amount held before shows again.
        Enter(screen, QStringLiteral("F19"), QStringLiteral("100"));
        Enter(screen, QStringLiteral("F19"), QStringLiteral("-5"));
        EXPECT_EQ(screen.Record().GetValue(19), 100_zl);
        EXPECT_EQ(Control<TGSkEditCalc>(screen, QStringLiteral("F19"))->Value(), 100_zl);
    });
}

TEST_P(Pit5LScreensTest, KeyboardSaveStoresWhatTheScreenShows) {
    ForRow([&]<class S>(std::type_identity<S>) {
        // The second round saves over the declaration the first one wrote.
        for (const bool accelerator : {false, true}) {
            const char* costs = accelerator ? "250" : "400";
            S& screen = Open<S>();
            // A text left is stored only by the save; a count typed and left stays when an
            // amount is left after it; the costs typed and not left are stored by the key.
            Enter(screen, QStringLiteral("FMiasto"),
                  accelerator ? QStringLiteral("Tarnów") : QStringLiteral("Bochnia"));
            Enter(screen, QStringLiteral("F79"), accelerator ? QStringLiteral("3") : QStringLiteral("2"));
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
            EXPECT_EQ(stored.P79, accelerator ? 3 : 2);
            // The totals on the screen are those saved.
            for (int pole : {21, 25, 27, 33}) {
                const auto* cell =
                    [&]() -> const CellDescription<std::remove_cvref_t<decltype(screen.Record())>>* {
                    const CellDescription<std::remove_cvref_t<decltype(screen.Record())>>* found = nullptr;
                    screen.Description().ForEachCell([&](const auto& c) {
                        if (c.Pole == pole && c.Kind == CellKind::Computed)
                            found = &c;
                    });
                    return found;
                }();
                ASSERT_NE(cell, nullptr) << pole;
                EXPECT_EQ(Control<QLabel>(screen, cell->ControlName())->text(),
                          screens::FormatLabel(stored.GetValue(static_cast<unsigned>(pole)), cell->Format))
                    << pole;
            }
            CloseScreen();
        }
    });
}

TEST_P(Pit5LScreensTest, FailedSaveKeepsTheWindowAndCancelWritesNothing) {
    ForRow([&]<class S>(std::type_identity<S>) {
        ExpectFailedSaveKeptAndCancelUnwritten<S>(19, &RecordOf<S>::Nazwisko);
    });
}

TEST_P(Pit5LScreensTest, VerificationListsTheFindingsAndLeadsToTheirControls) {
    ForRow([&]<class S>(std::type_identity<S>) {
        S& screen = Open<S>();
        // A business of part H in use asks for its REGON; the office typed and not left is stored.
        Enter(screen, QStringLiteral("F43"), QStringLiteral("526-000-12-46"));
        Type(screen, QStringLiteral("FUrzad"), QStringLiteral("Urząd Skarbowy Kraków-Krowodrza"));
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
        EXPECT_EQ(screen.PageControl()->currentIndex(), PartHPage());
    });
}

INSTANTIATE_TEST_SUITE_P(Editions, Pit5LScreensTest,
                         ::testing::Range<std::size_t>(0, Pit5LScreensTest::Names().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& p) {
                             return Pit5LScreensTest::Names().at(p.param);
                         });

} // namespace
