// Formatting amounts by display patterns and reading typed amounts.

#include "controls/AmountText.h"

#include <gtest/gtest.h>

using namespace currency_literals;

namespace {
// Expected texts are written with '_' for the non-breaking space of thousands groups.
QString Nb(const char* text) {
    return QString::fromUtf8(text).replace(QLatin1Char('_'), QChar(0x00A0));
}
} // namespace

TEST(AmountTextTest, FormatByPattern) {
    struct Case {
        Currency amount;
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {1234.5_zl, "#,##0.00", "1_234,50"},
        {-1234567.891_zl, "#,##0.00", "-1_234_567,89"},
        {1234.5_zl, "#,##0", "1_235"},
        {-2.5_zl, "#,##0", "-3"}, // half away from zero
        {0.004_zl, "#,##0.00", "0,00"},
        {-0.004_zl, "#,##0.00", "0,00"}, // no minus on a zero
        {12.345_zl, ",0.00 %", "12,35 %"},
        {1234567_zl, ",0", "1_234_567"},
        {5_zl, ",0 zł", "5 zł"},
        {0.5_zl, "0.00 %", "0,50 %"},
        {1999.99_zl, "0 zł", "2000 zł"},
        {0.5_zl, "#.##", ",5"},
        {1.5_zl, "0.0#", "1,5"},
        {1.25_zl, "0.0#", "1,25"},
        {-5_zl, "0;(0)", "(5)"},
        {0_zl, "#,##0.00;-#,##0.00;-", "-"},
        {0.001_zl, "0.00;-0.00;\"zero\"", "zero"},
        {-3_zl, "0;;zero", "-3"}, // empty negative section: the first one with a minus
        // The edges of the range, and the one raw count below it.
        {Currency::Max(), "#,##0.00", "922_337_203_685_477,58"},
        {Currency::Min(), "#,##0.00", "-922_337_203_685_477,58"},
        {Currency::FromRaw(INT64_MIN), "#,##0.00", "-922_337_203_685_477,58"},
        {Currency::FromRaw(INT64_MIN), "0.0000", "-922337203685477,5808"},
        {Currency::Max(), ",0 zł", "922_337_203_685_478 zł"},
        {Currency::Min(), "0.00000", "-922337203685477,5807"}, // more places than held
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloatPattern(c.amount, QString::fromUtf8(c.pattern)), Nb(c.text))
            << c.pattern << " " << c.text;
    EXPECT_EQ(FormatCurrencyText(-1234.5_zl), Nb("-1_234,50 zł"));
}

TEST(AmountTextTest, ReadTypedAmount) {
    struct Case {
        const char* text;
        const char* format;
        Currency value;
        bool invalid;
    };
    const Case cases[] = {
        {"1234.56", "", 1234.56_zl, false}, // the point of the numeric keypad
        {"1234,56", "", 1234.56_zl, false},
        {"1_234,56", "", 1234.56_zl, false}, // grouped as the edit shows it
        {"1_234,5", "#,##0.00", 1234.5_zl, false},
        {"zł 12,30 zł", "", 12.3_zl, false}, // words and blanks at both ends dropped
        {"  -7,5  ", "", -7.5_zl, false},
        {"+7", "", 7_zl, false},
        {",5", "", 0.5_zl, false},
        {"-", "", 0_zl, true},
        {"-", "0;-0;", 0_zl, false},        // the format's empty zero section
        {"zero", "0;-0;ZERO", 0_zl, false}, // the zero as the field shows it
        {"- -", "#,##0;-#,##0;-", 0_zl, true},
        {"   ", "", 0_zl, false},
        {"", "", 0_zl, false},
        {"0,00005", "0.0000", 0.0001_zl, false}, // past four places, rounded
    };
    for (const Case& c : cases) {
        const AmountReading r = ParseAmountText(Nb(c.text), QString::fromUtf8(c.format));
        EXPECT_EQ(r.value, c.value) << c.text << " -> " << r.value.ToString();
        EXPECT_EQ(r.invalid, c.invalid) << c.text;
        EXPECT_FALSE(r.tooLarge) << c.text;
    }
}

// Separators as typed: of "." and ",", the last is the decimal one when both occur; a ","
// alone is the decimal one, a "." alone too unless a thousands group of three digits
// follows it; a separator occurring more than once only groups; blanks of every kind
// group. Groups after the first have three digits: a text whose separators fit no
// reading is refused, never read as another number. Read in a format of four places, so
// that no rounding hides a misread digit.
TEST(AmountTextTest, ReadSeparatorsAsTyped) {
    struct Case {
        const char* text;
        Currency value;
        bool invalid;
        bool refused;
    };
    const Case cases[] = {
        {"1.234.567", 1234567_zl, false, false},
        {"1,234,567", 1234567_zl, false, false},
        {"1 234,56", 1234.56_zl, false, false},
        {"1_234,56", 1234.56_zl, false, false},
        {"1\u202f234,56", 1234.56_zl, false, false}, // a narrow non-breaking space
        {"1.234,56", 1234.56_zl, false, false},
        {"1,234.56", 1234.56_zl, false, false},
        {"1234.56", 1234.56_zl, false, false},
        {"1.234.567,891", 1234567.891_zl, false, false},
        {"1,234,567.5", 1234567.5_zl, false, false},
        {"-1 234 567,5 zł", -1234567.5_zl, false, false},
        {"1 000 000", 1000000_zl, false, false},
        {"5,", 5_zl, false, false},
        // One "." alone: a thousands group of exactly three digits after a first group,
        // otherwise the decimal point; one "," alone: always the decimal comma.
        {"1.234", 1234_zl, false, false},
        {"-12.500", -12500_zl, false, false},
        {"1 234.567", 1234567_zl, false, false},
        {"1.5", 1.5_zl, false, false},
        {"1.25", 1.25_zl, false, false},
        {"1.2345", 1.2345_zl, false, false},
        {"0.125", 0.125_zl, false, false}, // 0 begins no thousands group
        {".500", 0.5_zl, false, false},
        {"1234.567", 1234.567_zl, false, false}, // four digits are no first group
        {"1,234", 1.234_zl, false, false},
        {"0,125", 0.125_zl, false, false},
        // Fitting no reading.
        {"0,5,5", 0_zl, true, true},
        {"1,2,3.4", 0_zl, true, true},
        {"1.5.5,5", 0_zl, true, true},
        {"1,234.567.89", 0_zl, true, true}, // the last separator repeated
        {"1,234,56", 0_zl, true, true},
        {"12 34", 0_zl, true, true},
        {"1234 567", 0_zl, true, true},
        {"0.500.000", 0_zl, true, true},
        {"1..5", 0_zl, true, true},
        {"1,5 0", 0_zl, true, true},
        {"1-2", 0_zl, true, true},
    };
    for (const Case& c : cases) {
        const QString text = Nb(c.text);
        const AmountReading r = ParseAmountText(text, QStringLiteral("0.0000"));
        EXPECT_EQ(r.value, c.value) << c.text << " -> " << r.value.ToString();
        EXPECT_EQ(r.invalid, c.invalid) << c.text;
        EXPECT_EQ(r.refused, c.refused) << c.text;
        EXPECT_FALSE(r.tooLarge) << c.text;
    }
}

// An amount the program cannot hold is neither wrapped nor cut to zero: it is marked.
TEST(AmountTextTest, ReadBeyondTheRangeIsTooLarge) {
    struct Case {
        const char* text;
        bool tooLarge;
        Currency value;
    };
    const Case cases[] = {
        {"123456789012345", false, 123456789012345_zl}, // fifteen digits fit
        {"922 337 203 685 477,5807", false, Currency::Max()},
        {"-922.337.203.685.477,5807", false, Currency::Min()},
        {"922337203685477,5808", true, Currency()},
        {"1000000000000000", true, Currency()},
        {"-1.000.000.000.000.000", true, Currency()},
        {"99999999999999999999999999", true, Currency()},
    };
    for (const Case& c : cases) {
        const AmountReading r = ParseAmountText(Nb(c.text), QStringLiteral("0.0000"));
        EXPECT_EQ(r.tooLarge, c.tooLarge) << c.text;
        EXPECT_EQ(r.value, c.value) << c.text;
    }
}

// A typed amount is taken rounded to the places its field shows (half away from zero, as
// shown), so that what is shown, summed and saved is one number; a sign after the number
// or brackets are refused, never read as the positive amount.
TEST(AmountTextTest, ReadRoundedToTheFieldsPlacesAndSignsOutOfPlaceRefused) {
    struct Case {
        const char* text;
        const char* format;
        Currency value;
        bool refused;
        bool tooLarge;
    };
    const Case cases[] = {
        {"12,345", "#,##0.00", 12.35_zl, false, false},
        {"12,345", "", 12.35_zl, false, false}, // the currency format: two places
        {"-12,345", "#,##0.00", -12.35_zl, false, false},
        {"12,3449", "#,##0.00", 12.34_zl, false, false},
        {"12,5", "#,##0", 12.5_zl, false, false}, // whole zloty: its record takes it
        {"-2,5", ",0 zł", -2.5_zl, false, false},
        {"0,125", ",0.##", 0.13_zl, false, false}, // a rate: up to two places
        {"19,5", "0.00 %", 19.5_zl, false, false},
        {"922 337 203 685 477,5807", "", Currency::FromRaw(9223372036854775800), false, false},
        {"922 337 203 685 477,99", "", Currency(), false, true}, // rounds beyond the range
        {"100-", "#,##0.00", Currency(), true, false},
        {"(100)", "#,##0.00", Currency(), true, false},
        {"(100", "", Currency(), true, false},
        {"100 zł-", "", Currency(), true, false},
        {"-100-", "", Currency(), true, false},
        {"100+", "", Currency(), true, false},
        {"-100", "", -100_zl, false, false},
        {"-", "", Currency(), false, false}, // a lone minus stays the lenient zero
    };
    for (const Case& c : cases) {
        const AmountReading r = ParseAmountText(Nb(c.text), QString::fromUtf8(c.format));
        EXPECT_EQ(r.value, c.value) << c.text << " " << c.format << " -> " << r.value.ToString();
        EXPECT_EQ(r.refused, c.refused) << c.text;
        EXPECT_EQ(r.tooLarge, c.tooLarge) << c.text;
    }
    EXPECT_EQ(AmountPlaces(QString()), 2);
    EXPECT_EQ(AmountPlaces(QStringLiteral("#,##0;-#,##0.00")), 0);
}

// A text is read as it is written or not at all: blanks around it and the unit its field
// writes amounts with are harmless, a sign before it is a sign, but any other character
// refuses the whole text; the digits around it are never joined into another number.
TEST(AmountTextTest, ATextThatIsNoAmountAsWrittenIsRefused) {
    struct Case {
        const char* text;
        const char* format;
        Currency value;
        bool refused;
    };
    const Case cases[] = {
        {"1e10", ",0.00 zł", 0_zl, true}, // never 110
        {"0x10", ",0.00 zł", 0_zl, true}, // never 10
        {"12a", ",0.00 zł", 0_zl, true},
        {"12a3", "", 0_zl, true},
        {"a12", "#,##0", 0_zl, true},
        {"1.234.567x", "0.0000", 0_zl, true},
        {"1a2,345", "#,##0.00", 0_zl, true},
        {"9999999999999999x9", "0.0000", 0_zl, true}, // refused, not too large
        {"abc", "#,##0.00", 0_zl, true},
        {"PLN 12", "", 0_zl, true},
        {"1 234,56", ",0.00 zł", 1234.56_zl, false},
        {"1234,5", ",0.00 zł", 1234.5_zl, false},
        {"-5", ",0.00 zł", -5_zl, false},
        {"+5", ",0.00 zł", 5_zl, false},
        {" 12 ", ",0.00 zł", 12_zl, false},
        // The unit the field shows, or zł where it shows none.
        {"12,30zł", "", 12.3_zl, false},
        {"12 ZŁ", "#,##0.00", 12_zl, false},
        {"12 zł", ",0.00 zł", 12_zl, false},
        {"19,5 %", ",0.00 %", 19.5_zl, false},
        {"12 zł", ",0.00 %", 0_zl, true},
        {"19,5 %", "#,##0.00", 0_zl, true},
    };
    for (const Case& c : cases) {
        const AmountReading r = ParseAmountText(Nb(c.text), QString::fromUtf8(c.format));
        EXPECT_EQ(r.value, c.value) << c.text << " " << c.format << " -> " << r.value.ToString();
        EXPECT_EQ(r.refused, c.refused) << c.text << " " << c.format;
        EXPECT_FALSE(r.tooLarge) << c.text;
    }
}
