// The PIT-4 entry screens of every edition of the table of editions, a case each: amounts are
// taken as each edition's record takes them and shown in each edition's formats; the kind of
// payer is one box of two; a keyboard save keeps the value still being typed; a failed save
// keeps the window open with everything typed; the findings show what the controls hold.

#include "KindScreenTesting.h"
#include "records/pit/Pit4Form.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <array>

using namespace currency_literals;

namespace {

class Pit4ScreensTest : public KindScreenTest<Pit4Form, Kind::Pit4, KeyOrder::FirmaClientPeriod> {
protected:
    void SetUp() override {
        KindScreenTest::SetUp();
        keys_.Firma = true;
        keys_.PodatId = AddCompany(QStringLiteral("Łąka Sp. z o.o."));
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

    // What an edition's screen shows otherwise than the others: its period, and the same
    // typing into the controls of Typed (AmountsShowAsTheirEditionTakesThem).
    static constexpr std::array<const char*, 6> Typed = {"F21", "F43Lbl", "F51Lbl", "F20", "F22", "F23"};
    struct Look {
        const char* Edition;
        bool Period;                      // the month and year of the declaration shown
        std::array<const char*, 6> Shown; // in the order of Typed
    };
    // The case's edition's look (a new edition's, its neighbour's).
    const Look* LookOfEdition() const {
        static constexpr Look looks[] = {
            {"17", true, {"1 234", "1 234", "1 234,00", "1 234,56", "0", "-5,00"}},
            {"16", true, {"1 234,56 zł", "1 234,56 zł", "1 234,56 zł", "1 234,56 zł", "0", "-5,00 zł"}},
            {"15", false, {"1 234,56", "1 234,56 zł", "1 234,56 zł", "1 234,56", "0", "-5,00"}},
        };
        return OfRowEdition(looks);
    }
};

// A new declaration of a company: the record's caption with the company's name, the period,
// box 1 of position 7 and the company's name as the record prefilled them; an amount whose
// sums would leave the range of amounts is refused and put back.
TEST_P(Pit4ScreensTest, ANewDeclarationShowsWhatTheRecordPrefilled) {
    ForRow([&]<class S>(std::type_identity<S>) {
        S& screen = Open<S>();
        EXPECT_EQ(screen.windowTitle(), screen.Record().Caption());
        EXPECT_TRUE(screen.windowTitle().endsWith(QStringLiteral(" - Łąka Sp. z o.o.")))
            << screen.windowTitle().toStdString();
        EXPECT_TRUE(Checked(screen, QStringLiteral("F7_1")));
        EXPECT_FALSE(Checked(screen, QStringLiteral("F7_2")));
        EXPECT_EQ(Control<QPlainTextEdit>(screen, QStringLiteral("FNazwa"))->toPlainText(),
                  QStringLiteral("Łąka Sp. z o.o."));
        const Look* look = LookOfEdition();
        ASSERT_NE(look, nullptr);
        if (look->Period) {
            EXPECT_EQ(LabelText(screen, QStringLiteral("FMies")), QStringLiteral("3"));
            EXPECT_EQ(LabelText(screen, QStringLiteral("FRok")), QString::number(Rok()));
        }
        ExpectSumsKeptInRange(screen);
    });
}

// Ticking box 2 clears box 1; clicking the ticked box leaves neither, which the findings
// then report for position 7.
TEST_P(Pit4ScreensTest, TheKindOfPayerIsOneBoxOfTwo) {
    ForRow([&]<class S>(std::type_identity<S>) {
        S& screen = Open<S>();
        Click(screen, QStringLiteral("F7_2"));
        EXPECT_FALSE(Checked(screen, QStringLiteral("F7_1")));
        EXPECT_TRUE(screen.Record().P7_2 && !screen.Record().P7_1);
        Click(screen, QStringLiteral("F7_2"));
        EXPECT_FALSE(Checked(screen, QStringLiteral("F7_1")) || Checked(screen, QStringLiteral("F7_2")));
        screen.PageControl()->setCurrentWidget(screen.TabWeryf());
        EXPECT_TRUE(screen.EdWeryf()->toPlainText().contains(QStringLiteral("Pozycja 7 - ")))
            << screen.EdWeryf()->toPlainText().toStdString();
    });
}

// The findings show what the controls hold when the page is opened, texts typed since the
// last visit included; a double click on a finding leads to the control of its position.
TEST_P(Pit4ScreensTest, TheFindingsFollowTheControlsAndLeadToThem) {
    ForRow([&]<class S>(std::type_identity<S>) {
        S& screen = Open<S>();
        Enter(screen, QStringLiteral("F20"), QStringLiteral("100"));
        screen.PageControl()->setCurrentWidget(screen.TabWeryf());
        QString text = screen.EdWeryf()->toPlainText();
        const QString count = QStringLiteral("Pozycja 19 - liczba podatników nie podana");
        EXPECT_TRUE(text.contains(QStringLiteral("Pozycja 6 - brak nazwy urzędu"))) << text.toStdString();
        const qsizetype row = text.split(QLatin1Char('\n')).indexOf(count);
        ASSERT_GE(row, 0) << text.toStdString();
        QPlainTextEdit* memo = screen.EdWeryf();
        const QTextCursor at(memo->document()->findBlockByNumber(static_cast<int>(row)));
        QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, memo->cursorRect(at).center());
        EXPECT_EQ(QApplication::focusWidget(), screen.template findChild<QWidget*>(QStringLiteral("F19")));

        Type(screen, QStringLiteral("FUrzad"), QStringLiteral("Urząd Skarbowy w Tarnowie"));
        Enter(screen, QStringLiteral("F19"), QStringLiteral("2"));
        screen.PageControl()->setCurrentWidget(screen.TabWeryf());
        text = screen.EdWeryf()->toPlainText();
        EXPECT_FALSE(text.contains(QStringLiteral("Pozycja 6 - "))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Pozycja 19 - "))) << text.toStdString();
    });
}

// Saved from the keyboard with an advance still being typed: the saved declaration holds
// it with the totals it makes, and the text left before it.
TEST_P(Pit4ScreensTest, KeyboardSaveStoresTheValueStillBeingTyped) {
    ForRow([&]<class S>(std::type_identity<S>) {
        S& screen = Open<S>();
        Enter(screen, QStringLiteral("FMiasto"), QStringLiteral("Tarnów"));
        Enter(screen, QStringLiteral("F19"), QStringLiteral("3"));
        Enter(screen, QStringLiteral("F20"), QStringLiteral("9000"));
        Type(screen, QStringLiteral("F21"), QStringLiteral("1200"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return screen.result() == QDialog::Accepted; }, 2000));
        const auto stored = Stored<S>();
        EXPECT_EQ(stored.GetValue(21), 1200_zl);
        EXPECT_EQ(stored.GetValue(43), 1200_zl);
        EXPECT_EQ(stored.GetValue(53), 1200_zl);
        EXPECT_EQ(stored.P16, QStringLiteral("Tarnów"));
    });
}

TEST_P(Pit4ScreensTest, FailedSaveKeepsTheWindowAndCancelWritesNothing) {
    ForRow([&]<class S>(std::type_identity<S>) {
        ExpectFailedSaveKeptAndCancelUnwritten<S>(21, &RecordOf<S>::P56);
    });
}

// What each edition shows of the same typing: 1234,56 into an advance (edition 17 keeps
// whole zloty), into a payment (kept with its grosze and summed nowhere), a negative count
// refused, a negative payment kept.
TEST_P(Pit4ScreensTest, AmountsShowAsTheirEditionTakesThem) {
    ForRow([&]<class S>(std::type_identity<S>) {
        const Look* look = LookOfEdition();
        ASSERT_NE(look, nullptr);
        S& screen = Open<S>();
        Enter(screen, QStringLiteral("F21"), QStringLiteral("1234,56"));
        Enter(screen, QStringLiteral("F20"), QStringLiteral("1234,56"));
        Enter(screen, QStringLiteral("F22"), QStringLiteral("-3"));
        Enter(screen, QStringLiteral("F23"), QStringLiteral("-5"));
        for (std::size_t i = 0; i < Typed.size(); ++i)
            EXPECT_EQ(Showing(screen, Typed[i]), QString::fromUtf8(look->Shown[i])) << Typed[i];
        EXPECT_EQ(screen.Record().GetValue(20), 1234.56_zl);
        EXPECT_EQ(screen.Record().GetValue(23), -5_zl);
    });
}

INSTANTIATE_TEST_SUITE_P(Editions, Pit4ScreensTest,
                         ::testing::Range<std::size_t>(0, Pit4ScreensTest::Names().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& p) {
                             return Pit4ScreensTest::Names().at(p.param);
                         });

} // namespace
