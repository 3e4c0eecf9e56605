// The amount edit on a shown form: typing, leaving, limits, colours and the error box.

#include "controls/GSkEditCalc.h"

#include "Typing.h"
#include "platform/Prompt.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace currency_literals;

namespace {
QString Nb(const char* text) {
    return QString::fromUtf8(text).replace(QLatin1Char('_'), QChar(0x00A0));
}

struct Form {
    QWidget window;
    TGSkEditCalc* amount = new TGSkEditCalc(&window);
    QLineEdit* other = new QLineEdit(&window);

    Form() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(amount);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void Type(const QString& text) {
        other->setFocus(Qt::TabFocusReason);
        amount->setFocus(Qt::TabFocusReason); // the whole text selected on entry
        TypeText(amount, text);
    }
    void Leave() { other->setFocus(Qt::TabFocusReason); }
};

RecordingPrompt& Recorded() {
    return dynamic_cast<RecordingPrompt&>(Prompt::Current());
}
} // namespace

TEST(GSkEditCalcTest, AsTheScreensUseItTypedTextIsShownFormattedWhenLeft) {
    struct Case {
        const char* typed;
        const char* format;
        Currency value;
        const char* shown;
        bool beep;
    };
    const Case cases[] = {
        {"1_234,5", "#,##0.00", 1234.5_zl, "1_234,50", false},
        {"1 234,5", "#,##0.00", 1234.5_zl, "1_234,50", false},
        {"1.234.567", "#,##0.00", 1234567_zl, "1_234_567,00", false},
        {"1,234.56", "#,##0.00", 1234.56_zl, "1_234,56", false},
        {"1234.56", "#,##0.00", 1234.56_zl, "1_234,56", false},
        {"zł 12,30 zł", "#,##0.00", 12.3_zl, "12,30", false},
        {"-", "#,##0", 0_zl, "0", true},
        {"-", "#,##0;-#,##0;", 0_zl, "0", false},
        {"19", "0.00 %", 19_zl, "19,00 %", false},
        {"1.234", ",0 zł", 1234_zl, "1_234 zł", false}, // a thousands group, not 1,234
        {"0,5", ",0.## %", 0.5_zl, "0,5 %", false},     // a rate keeps its decimals
        {"0,5 %", ",0.## %", 0.5_zl, "0,5 %", false},   // and reads back as it is shown
        {"12", ",0.## %", 12_zl, "12 %", false},
        {"   ", "#,##0.00", 0_zl, "", false},
        // Reads after leaving parse what is shown.
        {"-1234,565", "", -1234.57_zl, "-1_234,57 zł", false},
    };
    for (const Case& c : cases) {
        Form form;
        form.amount->SetCheckOptions(0);
        form.amount->SetDisplayFormat(QString::fromUtf8(c.format));
        QSignalSpy beeps(form.amount, &TGSkEditCalc::ErrorBeep);
        form.Type(Nb(c.typed));
        form.Leave();
        EXPECT_EQ(form.amount->text(), Nb(c.shown)) << c.typed;
        EXPECT_EQ(beeps.count(), c.beep ? 1 : 0) << c.typed;
        EXPECT_EQ(form.amount->ValueReal(), c.value) << c.typed;
        EXPECT_EQ(form.amount->Value(), c.value) << c.typed;
    }
}

TEST(GSkEditCalcTest, ValueIsShownAndEnteringShowsItForEditing) {
    Form form;
    EXPECT_EQ(form.amount->text(), QString()); // a new control shows no zero
    EXPECT_EQ(form.amount->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    form.amount->SetCheckOptions(0);
    form.amount->SetDisplayFormat(QStringLiteral("#,##0.00"));
    form.amount->SetValue(98765.4_zl);
    EXPECT_EQ(form.amount->text(), Nb("98_765,40"));
    form.other->setFocus(Qt::TabFocusReason);
    form.amount->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form.amount->selectedText(), Nb("98_765,40"));

    form.amount->Clear();
    EXPECT_TRUE(form.amount->IsEmpty());
    EXPECT_EQ(form.amount->ValueReal(), 0_zl);
    form.amount->SetIsEmpty(false);
    EXPECT_EQ(form.amount->text(), QStringLiteral("0,00"));
    form.amount->SetIsEmpty(true);
    EXPECT_EQ(form.amount->text(), QString());
}

TEST(GSkEditCalcTest, DefaultLimitsCropWhatIsShownNotWhatIsStored) {
    Form form; // limits 0 and 0, every check but the one on change
    form.Type(QStringLiteral("5"));
    form.Leave();
    EXPECT_EQ(form.amount->text(), QStringLiteral("0,00 zł"));
    EXPECT_EQ(form.amount->palette().color(QPalette::Base), form.amount->Color());
    // Re-entering before any read shows the stored amount again ...
    form.amount->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form.amount->text(), QStringLiteral("5,00 zł"));
    form.Leave();
    // ... but a read parses the cropped text.
    EXPECT_EQ(form.amount->ValueReal(), 0_zl);
    EXPECT_EQ(form.amount->Value(), 0_zl);
}

TEST(GSkEditCalcTest, WithoutCroppingOutOfLimitsIsColouredAndValueIsClamped) {
    Form form;
    form.amount->SetCheckOptions(coCheckLowLimit | coCheckHighLimit);
    form.amount->SetLowLimit(-10_zl);
    form.amount->SetHighLimit(100_zl);
    form.amount->SetDisplayFormat(QStringLiteral("0"));

    form.Type(QStringLiteral("150"));
    form.Leave();
    EXPECT_EQ(form.amount->text(), QStringLiteral("150"));
    EXPECT_EQ(form.amount->palette().color(QPalette::Base), QColor(0, 255, 255));
    EXPECT_EQ(form.amount->ValueReal(), 150_zl);
    EXPECT_EQ(form.amount->Value(), 100_zl);
    EXPECT_EQ(form.amount->ValueDispalyed(), 150_zl);

    form.Type(QStringLiteral("-20"));
    form.Leave();
    EXPECT_EQ(form.amount->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(form.amount->Value(), -10_zl);

    form.Type(QStringLiteral("50"));
    form.Leave();
    EXPECT_EQ(form.amount->palette().color(QPalette::Base), form.amount->Color());
    EXPECT_EQ(form.amount->Value(), 50_zl);

    form.amount->SetCheckOptions(coCheckHighLimit | coCropBeyondLimit);
    form.amount->SetValue(300_zl);
    EXPECT_EQ(form.amount->ValueDispalyed(), 100_zl);
}

TEST(GSkEditCalcTest, CheckOnExitReportsABadTextAndKeepsIt) {
    Form form;
    Recorded().Clear();
    form.amount->SetCheckOptions(coCheckOnExit);
    form.amount->SetDisplayFormat(QStringLiteral("#,##0.00"));
    form.Type(QStringLiteral("-"));
    form.Leave();
    ASSERT_EQ(Recorded().Messages().size(), 1u);
    EXPECT_EQ(Recorded().LastText(), QStringLiteral("Niepoprawna zawartość pola"));
    EXPECT_TRUE(form.amount->hasFocus());
    EXPECT_EQ(form.amount->text(), QStringLiteral("-")); // the typed text stays on the screen
    EXPECT_TRUE(form.amount->InvalidText());

    // Corrected, it is read and shown when left.
    form.amount->selectAll();
    TypeText(form.amount, QStringLiteral("123"));
    form.Leave();
    EXPECT_EQ(Recorded().Messages().size(), 1u);
    EXPECT_EQ(form.amount->text(), QStringLiteral("123,00"));
}

TEST(GSkEditCalcTest, CheckOnChangeReadsEveryKeystroke) {
    Form form;
    form.amount->SetCheckOptions(coCheckOnChange);
    QSignalSpy beeps(form.amount, &TGSkEditCalc::ErrorBeep);
    form.Type(QStringLiteral("-"));
    EXPECT_EQ(beeps.count(), 1); // a sign alone is no amount
    // A text half typed ("1,234,", "4x") is no refusal yet: no message, and the whole reads.
    Recorded().Clear();
    form.Type(QStringLiteral("4x5"));
    EXPECT_EQ(form.amount->text(), QStringLiteral("4x5"));
    EXPECT_TRUE(Recorded().Messages().empty());
    form.Type(QStringLiteral("1,234,567"));
    EXPECT_EQ(Recorded().Messages().size(), 1u); // "4x5" refused as it was left, no more
    EXPECT_EQ(form.amount->ValueReal(), 1234567_zl);
}

// An amount beyond what the program can hold, or a text whose separators fit no reading,
// is refused with a message and the amount held before comes back; it never turns into
// 0, wraps or is read as another number.
TEST(GSkEditCalcTest, ARefusedAmountBringsThePreviousOneBack) {
    const char* const tooLarge = "Kwota jest zbyt duża.";
    const char* const malformed = "Niepoprawna kwota.";
    struct Case {
        const char* typed;
        TGSkEditCheckOptions options;
        bool hadValue; // 250 before typing, else an empty field
        const char* shown;
        const char* message;
    };
    const Case cases[] = {
        {"1000000000000000", 0, true, "250,00", tooLarge},
        {"1.000.000.000.000.000", 0, false, "", tooLarge},
        {"-99999999999999999999", coCheckOnExit, true, "250,00", tooLarge},
        {"12345678901234567", TGSkEditCalc::DefaultCheckOptions, false, "", tooLarge},
        {"0,5,5", 0, true, "250,00", malformed},
        {"1,2,3.4", coCheckOnExit, true, "250,00", malformed},
        {"1.5.5,5", 0, false, "", malformed},
        // A sign after the number or in brackets: never a silent +100.
        {"100-", 0, true, "250,00", malformed},
        {"(100)", 0, false, "", malformed},
        {"(100)", coCheckOnExit, true, "250,00", malformed},
        // Any other character: its digits never joined into another number.
        {"1e10", 0, true, "250,00", malformed},
        {"12a3", coCheckOnExit, false, "", malformed},
    };
    for (const Case& c : cases) {
        Form form;
        form.amount->SetCheckOptions(c.options);
        form.amount->SetHighLimit(Currency::Max());
        form.amount->SetLowLimit(Currency::Min());
        form.amount->SetDisplayFormat(QStringLiteral("#,##0.00"));
        if (c.hadValue)
            form.amount->SetValue(250_zl);
        Recorded().Clear();
        form.Type(QString::fromLatin1(c.typed));
        form.Leave();
        ASSERT_EQ(Recorded().Messages().size(), 1u) << c.typed;
        EXPECT_EQ(Recorded().LastText(), QString::fromUtf8(c.message)) << c.typed;
        EXPECT_EQ(form.amount->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(form.amount->ValueReal(), c.hadValue ? 250_zl : 0_zl) << c.typed;
        EXPECT_EQ(Recorded().Messages().size(), 1u) << c.typed; // reading again shows nothing more
    }
}

TEST(GSkEditCalcTest, ATooLargeTextIsRefusedAlsoWhenReadBeforeLeaving) {
    Form form;
    form.amount->SetCheckOptions(0);
    form.amount->SetValue(7_zl);
    form.Type(QStringLiteral("92233720368547758"));
    Recorded().Clear();
    // A screen saved with the focus still in the field reads the typed text.
    EXPECT_EQ(form.amount->Value(), 7_zl);
    ASSERT_EQ(Recorded().Messages().size(), 1u);
    EXPECT_EQ(Recorded().LastText(), QStringLiteral("Kwota jest zbyt duża."));
    EXPECT_EQ(form.amount->text(), QStringLiteral("7,00 zł"));
}

// A text pasted into an amount of a screen is read as it is written, or refused with the
// amount held before shown again.
TEST(GSkEditCalcTest, APastedTextIsReadAsWrittenOrRefused) {
    struct Case {
        const char* pasted;
        const char* shown;
        bool refused;
    };
    const Case cases[] = {
        {"1e10", "250,00 zł", true},        {"0x10", "250,00 zł", true},      {"12a", "250,00 zł", true},
        {"1 234,56", "1_234,56 zł", false}, {"1234,5", "1_234,50 zł", false}, {"-5", "-5,00 zł", false},
        {"+5", "5,00 zł", false},           {" 12 ", "12,00 zł", false},
    };
    for (const Case& c : cases) {
        Form form;
        form.amount->SetCheckOptions(0);
        form.amount->SetDisplayFormat(QStringLiteral(",0.00 zł"));
        form.amount->SetValue(250_zl);
        form.other->setFocus(Qt::TabFocusReason);
        form.amount->setFocus(Qt::TabFocusReason); // the whole text selected on entry
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        QTest::keySequence(form.amount, QKeySequence::Paste);
        Recorded().Clear();
        form.Leave();
        EXPECT_EQ(form.amount->text(), Nb(c.shown)) << c.pasted;
        EXPECT_EQ(Recorded().Messages().size(), c.refused ? 1u : 0u) << c.pasted;
        if (c.refused) {
            EXPECT_EQ(Recorded().LastText(), QStringLiteral("Niepoprawna kwota.")) << c.pasted;
        }
    }
}
