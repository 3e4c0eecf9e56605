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
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloatPattern(c.amount, QString::fromUtf8(c.pattern)), Nb(c.text)) << c.pattern;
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
        {"1 234,56", "", 1234.56_zl, true},  // a plain blank is no thousands separator
        {"1_234,5", "#,##0.00", 1234.5_zl, false},
        {"zł 12,30 zł", "", 12.3_zl, false}, // words and blanks at both ends dropped
        {"  -7,5  ", "", -7.5_zl, false},
        {"+7", "", 7_zl, false},
        {",5", "", 0.5_zl, false},
        {"12a3", "", 123_zl, true},
        {"1.234,56", "", 1234.56_zl, true}, // the last separator is the decimal one
        {"-", "", 0_zl, true},
        {"-", "0;-0;", 0_zl, false},       // the format's empty zero section
        {"zero", "0;-0;ZERO", 0_zl, true}, // dropped to nothing before the comparison
        {"- -", "#,##0;-#,##0;-", 0_zl, true},
        {"   ", "", 0_zl, false},
        {"", "", 0_zl, false},
        {"0,00005", "", 0.0001_zl, false},   // past four places, rounded
        {"123456789012345", "", 0_zl, true}, // beyond the amount's range
    };
    for (const Case& c : cases) {
        const AmountReading r = ParseAmountText(Nb(c.text), QString::fromUtf8(c.format));
        EXPECT_EQ(r.value, c.value) << c.text << " -> " << r.value.ToString();
        EXPECT_EQ(r.invalid, c.invalid) << c.text;
    }
}
