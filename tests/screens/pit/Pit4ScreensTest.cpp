// The three PIT-4 entry screens (editions 17 and 16 on the pages of the form, 15 on the
// older dialog): amounts are taken as each
// edition's record takes them and shown in each edition's formats; the kind of payer is
// one box of two; a keyboard save keeps the value still being typed; a failed save keeps
// the window open with everything typed; the findings show what the controls hold.

#include "../ScreenTesting.h"
#include "screens/pit/PitScreens.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

using namespace currency_literals;

namespace {

// What differs between the editions for the tests: the year a screen is opened for and
// what the caption begins with.
template <class S> struct Edition;
template <> struct Edition<TPit4_17Frm> {
    static constexpr int Rok = 2006;
    static constexpr const char* Caption = "PIT-4 (17) - ";
};
template <> struct Edition<TPit4_16Frm> {
    static constexpr int Rok = 2005;
    static constexpr const char* Caption = "PIT-4 (3/2005) - ";
};
template <> struct Edition<TPit4Frm> {
    static constexpr int Rok = 2004;
    static constexpr const char* Caption = "PIT-4 (3/2004) - ";
};

template <class S> class Pit4ScreensTest : public ScreenTest {
protected:
    using R = std::remove_reference_t<decltype(std::declval<S&>().Record())>;
    static constexpr int Rok = Edition<S>::Rok;

    void SetUp() override {
        ScreenTest::SetUp();
        client_ = AddCompany(QStringLiteral("Łąka Sp. z o.o."));
    }

    // The screen opened on the company's declaration of March (a new one unless saved).
    S& Open() { return this->Opened(std::make_unique<S>(), true, client_, Rok, 3); }
    R Stored() const {
        R r;
        r.Load(1, client_, Rok, 3);
        return r;
    }
    int StoredId() const { return FindPitId(::Kind::Pit4, client_, Rok, 3); }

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

    int client_ = 0;
};

using Pit4Screens = ::testing::Types<TPit4_17Frm, TPit4_16Frm, TPit4Frm>;
TYPED_TEST_SUITE(Pit4ScreensTest, Pit4Screens);

// A new declaration of a company: the record's caption, the period, box 1 of position 7
// and the company's name as the record prefilled them; an amount whose sums would leave the
// range of amounts is refused and put back.
TYPED_TEST(Pit4ScreensTest, ANewDeclarationShowsWhatTheRecordPrefilled) {
    TypeParam& screen = this->Open();
    EXPECT_EQ(screen.windowTitle(),
              QString::fromUtf8(Edition<TypeParam>::Caption) + QStringLiteral("Łąka Sp. z o.o."));
    EXPECT_TRUE(this->Checked(screen, QStringLiteral("F7_1")));
    EXPECT_FALSE(this->Checked(screen, QStringLiteral("F7_2")));
    EXPECT_EQ(this->template Control<QPlainTextEdit>(screen, QStringLiteral("FNazwa"))->toPlainText(),
              QStringLiteral("Łąka Sp. z o.o."));
    if constexpr (!std::is_same_v<TypeParam, TPit4Frm>) {
        EXPECT_EQ(this->LabelText(screen, QStringLiteral("FMies")), QStringLiteral("3"));
        EXPECT_EQ(this->LabelText(screen, QStringLiteral("FRok")), QString::number(this->Rok));
    }
    this->ExpectSumsKeptInRange(screen);
}

// Ticking box 2 clears box 1; clicking the ticked box leaves neither, which the findings
// then report for position 7.
TYPED_TEST(Pit4ScreensTest, TheKindOfPayerIsOneBoxOfTwo) {
    TypeParam& screen = this->Open();
    this->Click(screen, QStringLiteral("F7_2"));
    EXPECT_FALSE(this->Checked(screen, QStringLiteral("F7_1")));
    EXPECT_TRUE(screen.Record().P7_2 && !screen.Record().P7_1);
    this->Click(screen, QStringLiteral("F7_2"));
    EXPECT_FALSE(this->Checked(screen, QStringLiteral("F7_1")) ||
                 this->Checked(screen, QStringLiteral("F7_2")));
    screen.PageControl()->setCurrentWidget(screen.TabWeryf());
    EXPECT_TRUE(screen.EdWeryf()->toPlainText().contains(QStringLiteral("Pozycja 7 - ")))
        << screen.EdWeryf()->toPlainText().toStdString();
}

// The findings show what the controls hold when the page is opened, texts typed since the
// last visit included; a double click on a finding leads to the control of its position.
TYPED_TEST(Pit4ScreensTest, TheFindingsFollowTheControlsAndLeadToThem) {
    TypeParam& screen = this->Open();
    this->Enter(screen, QStringLiteral("F20"), QStringLiteral("100"));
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

    this->Type(screen, QStringLiteral("FUrzad"), QStringLiteral("Urząd Skarbowy w Tarnowie"));
    this->Enter(screen, QStringLiteral("F19"), QStringLiteral("2"));
    screen.PageControl()->setCurrentWidget(screen.TabWeryf());
    text = screen.EdWeryf()->toPlainText();
    EXPECT_FALSE(text.contains(QStringLiteral("Pozycja 6 - "))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Pozycja 19 - "))) << text.toStdString();
}

// Saved from the keyboard with an advance still being typed: the saved declaration holds
// it with the totals it makes, and the text left before it.
TYPED_TEST(Pit4ScreensTest, KeyboardSaveStoresTheValueStillBeingTyped) {
    TypeParam& screen = this->Open();
    this->Enter(screen, QStringLiteral("FMiasto"), QStringLiteral("Tarnów"));
    this->Enter(screen, QStringLiteral("F19"), QStringLiteral("3"));
    this->Enter(screen, QStringLiteral("F20"), QStringLiteral("9000"));
    this->Type(screen, QStringLiteral("F21"), QStringLiteral("1200"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.result() == QDialog::Accepted; }, 2000));
    const auto stored = this->Stored();
    EXPECT_EQ(stored.GetValue(21), 1200_zl);
    EXPECT_EQ(stored.GetValue(43), 1200_zl);
    EXPECT_EQ(stored.GetValue(53), 1200_zl);
    EXPECT_EQ(stored.P16, QStringLiteral("Tarnów"));
}

TYPED_TEST(Pit4ScreensTest, FailedSaveKeepsTheWindowAndCancelWritesNothing) {
    TypeParam& screen = this->Open();
    this->Enter(screen, QStringLiteral("F21"), QStringLiteral("500"));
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
    EXPECT_EQ(this->Stored().P56, QStringLiteral("Nowak"));

    // Changes followed by a visit to the findings and cancel are not written.
    TypeParam& again = this->Open();
    this->Enter(again, QStringLiteral("F21"), QStringLiteral("900"));
    this->Enter(again, QStringLiteral("FNazwisko"), QStringLiteral("Kowal"));
    again.PageControl()->setCurrentWidget(again.TabWeryf());
    again.CancelBtn()->click();
    EXPECT_EQ(this->Stored().GetValue(21), 500_zl);
    EXPECT_EQ(this->Stored().P56, QStringLiteral("Nowak"));
}

// What each edition shows of the same typing: 1234,56 into an advance (edition 17 keeps
// whole zloty), into a payment (kept with its grosze and summed nowhere), a negative count
// refused, a negative payment kept.
TYPED_TEST(Pit4ScreensTest, AmountsShowAsTheirEditionTakesThem) {
    struct Expected {
        const char* Control;
        const char* Ed17;
        const char* Ed16;
        const char* Ed15;
    };
    const Expected shown[] = {
        {"F21", "1 234", "1 234,56 zł", "1 234,56"},
        {"F43Lbl", "1 234", "1 234,56 zł", "1 234,56 zł"},
        {"F51Lbl", "1 234,00", "1 234,56 zł", "1 234,56 zł"},
        {"F20", "1 234,56", "1 234,56 zł", "1 234,56"},
        {"F22", "0", "0", "0"},
        {"F23", "-5,00", "-5,00 zł", "-5,00"},
    };
    TypeParam& screen = this->Open();
    this->Enter(screen, QStringLiteral("F21"), QStringLiteral("1234,56"));
    this->Enter(screen, QStringLiteral("F20"), QStringLiteral("1234,56"));
    this->Enter(screen, QStringLiteral("F22"), QStringLiteral("-3"));
    this->Enter(screen, QStringLiteral("F23"), QStringLiteral("-5"));
    for (const Expected& s : shown) {
        const char* expected = std::is_same_v<TypeParam, TPit4_17Frm>   ? s.Ed17
                               : std::is_same_v<TypeParam, TPit4_16Frm> ? s.Ed16
                                                                        : s.Ed15;
        EXPECT_EQ(this->Showing(screen, s.Control), QString::fromUtf8(expected)) << s.Control;
    }
    EXPECT_EQ(screen.Record().GetValue(20), 1234.56_zl);
    EXPECT_EQ(screen.Record().GetValue(23), -5_zl);
}

} // namespace
