/*
 * Pins down the money rules with exact examples: rounding, percentage tax, the yearly tax scale,
 * and the text forms of amounts, dates and masked input. Most tests walk a table of cases through
 * one function and print the failing input beside the mismatch, so a new rule is usually one more
 * row. Amounts carry four decimals, which is why many rows sit one ten-thousandth to either side
 * of a tie. Expected texts with grouped thousands pass through a helper that puts in non-breaking
 * spaces. The tests are independent of each other; the one that changes the process-wide default
 * locale puts it back itself.
 */
#include "core/Amounts.h"

#include "support/QtPrinters.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace currency_literals;

namespace {

// Looks like a plain blank in test output, yet compares unequal to one.
const QChar Nbsp(0x00A0);

// "1 234,56" with the blanks turned into the non-breaking spaces of the real format.
QString Grouped(const char* text) {
    return QString::fromUtf8(text).replace(QLatin1Char(' '), Nbsp);
}

} // namespace

TEST(RoundAmount, RoundsTiesAwayFromZeroInEveryMode) {
    struct Case {
        // The number of decimals kept, for 0, 1 and 2; with the other values tried here (-1, 3 and
        // 7) the amount comes back unchanged.
        int mode;
        Currency value;
        Currency expected;
    };
    // Ties go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3. Rows such as 1.0049 in
    // mode 2 catch rounding in steps, which would pass through 1.005 and end at 1.01 instead of 1.
    const Case cases[] = {
        {0, 2.5_zl, 3_zl},          {0, 2.4999_zl, 2_zl},      {0, -2.3_zl, -2_zl},
        {0, -2.7_zl, -3_zl},        {0, -2.5_zl, -3_zl},       {0, -0.4999_zl, 0_zl},
        {0, 1234.5_zl, 1235_zl},    {1, 1.05_zl, 1.1_zl},      {1, 0.06_zl, 0.1_zl},
        {1, 0.0499_zl, 0_zl},       {1, 1.04_zl, 1_zl},        {1, -1.05_zl, -1.1_zl},
        {1, 1345.75_zl, 1345.8_zl}, {2, 0.145_zl, 0.15_zl},    {2, 1.006_zl, 1.01_zl},
        {2, 1.004_zl, 1_zl},        {2, 1.0049_zl, 1_zl},      {2, -0.145_zl, -0.15_zl},
        {2, -0.1449_zl, -0.14_zl},  {7, 1.2346_zl, 1.2346_zl}, {3, -0.0001_zl, -0.0001_zl},
        {-1, 2.5_zl, 2.5_zl},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundAmount(c.mode, c.value), c.expected)
            << "mode " << c.mode << ", " << c.value.ToString();
}

TEST(TaxAtRate, RoundsTheExactProductOnce) {
    struct Case {
        Currency base;
        // In percent, so 20_zl means 20 % and 0.5_zl means half a percent.
        Currency rate;
        int mode;
        Currency expected;
    };
    const Case cases[] = {
        {1001_zl, 20_zl, 0, 200_zl},       // 200.20 to whole zloty
        {617.3_zl, 20_zl, 1, 123.5_zl},    // 123.46 to tens of grosze, half up
        {0.2499_zl, 20_zl, 1, 0_zl},       // 0.04998: not first to 0.0500, then up to 0.10
        {0.25_zl, 20_zl, 1, 0.1_zl},       // 0.05 exactly
        {1234.56_zl, 19_zl, 2, 234.57_zl}, // 234.5664
        {1000_zl, 0.5_zl, 2, 5_zl},        {100_zl, 19_zl, 5, 19_zl},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TaxAtRate(c.base, c.rate, c.mode), c.expected)
            << c.base.ToString() << " x " << c.rate.ToString() << "%, mode " << c.mode;
}

TEST(Amounts, MaxAndPositiveDifference) {
    EXPECT_EQ(MaxAmount(5_zl, 5_zl), 5_zl);
    EXPECT_EQ(MaxAmount(-1_zl, -2_zl), -1_zl);
    EXPECT_EQ(MaxAmount(0.01_zl, 0.02_zl), 0.02_zl);
    // A negative difference is cut to zero: 100 - 250 gives 0, not -150.
    EXPECT_EQ(PositiveDifference(100_zl, 250_zl), 0_zl);
    EXPECT_EQ(PositiveDifference(250_zl, 100_zl), 150_zl);
    EXPECT_EQ(PositiveDifference(100_zl, 100_zl), 0_zl);
}

TEST(PitTaxScale, BandsAndTheirBoundaries) {
    struct Case {
        Currency income;
        Currency tax;
    };
    // The first band is 19 % of the income less 530.08, never below zero: 37024 gives 7034.56 -
    // 530.08 = 6504.48. Above it, 30 % of the excess over 37024 is added, and above 74048, 40 % of
    // the excess over that.
    const Case cases[] = {
        {-500_zl, 0_zl},            // a loss is taxed nothing
        {2000_zl, 0_zl},            // 19 % is below 530.08
        {2789.89_zl, 0_zl},         // 530.0791 - 530.08 is still below zero
        {2790_zl, 0.02_zl},         //
        {10000.5_zl, 1370.02_zl},   // 1370.015 rounds up
        {37024_zl, 6504.48_zl},     // top of the first band
        {37024.01_zl, 6504.48_zl},  // 30 % of 0.01 is 0.003
        {37024.02_zl, 6504.49_zl},  // 0.006 rounds up
        {37024.05_zl, 6504.50_zl},  // 6504.495 rounds up
        {37025_zl, 6504.78_zl},     //
        {74048_zl, 17611.68_zl},    // top of the second band
        {74048.01_zl, 17611.68_zl}, // 40 % of 0.01 is 0.004
        {74048.02_zl, 17611.69_zl}, // 0.008 rounds up
        {74049_zl, 17612.08_zl},    //
        {100000_zl, 27992.48_zl},   // 17611.68 + 40 % of 25952
    };
    // One table serves the four years, so a change to the scale of a single year needs a table of
    // its own.
    for (int year = 2003; year <= 2006; ++year) {
        for (const Case& c : cases)
            EXPECT_EQ(PitTaxScale(year, c.income), c.tax) << year << ", income " << c.income.ToString();
    }
}

TEST(PitTaxScale, OtherYearsGiveZero) {
    // The years just outside 2003 to 2006, and two far from them. The incomes used are taxed
    // inside that range, so a zero here comes from the year alone.
    for (const int year : {0, 2002, 2007, 2024}) {
        EXPECT_EQ(PitTaxScale(year, 100000_zl), 0_zl) << year;
        EXPECT_EQ(PitTaxScale(year, 37024_zl), 0_zl) << year;
    }
}

TEST(FormatAmount, TwoDecimalsCommaAndGroupedThousands) {
    struct Case {
        Currency amount;
        const char* text;
    };
    // Rounding comes before grouping and before the sign: 999.995 carries into a new group as 1
    // 000,00, and -0.004 becomes 0,00 without a minus, while -0.005 keeps its minus as -0,01.
    const Case cases[] = {
        {1234567.891_zl, "1 234 567,89"},
        {0_zl, "0,00"},
        {12_zl, "12,00"},
        {999.995_zl, "1 000,00"},
        {123456_zl, "123 456,00"},
        {0.005_zl, "0,01"},
        {-1234.5_zl, "-1 234,50"},
        {-0.005_zl, "-0,01"},
        {-0.004_zl, "0,00"},
        {-1000000_zl, "-1 000 000,00"},
        // The edges of the range, and the one raw count below it that a database may hold.
        {Currency::Max(), "922 337 203 685 477,58"},
        {Currency::Min(), "-922 337 203 685 477,58"},
        {Currency::FromRaw(INT64_MIN), "-922 337 203 685 477,58"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatAmount(c.amount), Grouped(c.text)) << c.amount.ToString();
    // The whole number 478 at the end lies outside what Currency can hold, so this text cannot be
    // made by rounding to a Currency first; that rounding raises CurrencyOverflow.
    EXPECT_EQ(FormatWholeAmount(Currency::FromRaw(INT64_MIN)), Grouped("-922 337 203 685 478"));
}

TEST(RoundAmount, RoundingBeyondTheRangeRaisesInsteadOfWrapping) {
    // The last four digits of the raw count go from 5758 up to 5800, which is still 7 below the
    // maximum: rounding up near the edge is allowed as long as the result fits.
    EXPECT_EQ(RoundAmount(2, Currency::FromRaw(Currency::MaxRaw - 49)),
              Currency::FromRaw(Currency::MaxRaw - 7));
    // The largest amount ends in .5807, so rounding to whole zloty would go up past the range; the
    // smallest mirrors it below zero.
    EXPECT_THROW(RoundAmount(0, Currency::Max()), CurrencyOverflow);
    EXPECT_THROW(RoundAmount(0, Currency::Min()), CurrencyOverflow);
    // Just over 100 % of the largest amount no longer fits.
    EXPECT_THROW(TaxAtRate(Currency::Max(), 100.01_zl, 2), CurrencyOverflow);
    EXPECT_THROW(PositiveDifference(Currency::Max(), Currency::Min()), CurrencyOverflow);
}

TEST(FormatAmount, WholeZlotyRoundedHalfAwayFromZero) {
    struct Case {
        Currency amount;
        const char* whole;
    };
    const Case cases[] = {
        {1234.5_zl, "1 235"}, {1234.4999_zl, "1 234"}, {-1234.5_zl, "-1 235"}, {999.5_zl, "1 000"},
        {0.4_zl, "0"},        {-0.4_zl, "0"},          {100_zl, "100"},        {1234567_zl, "1 234 567"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatWholeAmount(c.amount), Grouped(c.whole)) << c.amount.ToString();
        // Only the number goes through Grouped: the blank before the currency is an ordinary one.
        EXPECT_EQ(FormatZloty(c.amount), Grouped(c.whole) + QStringLiteral(" zł")) << c.amount.ToString();
    }
}

TEST(FormatAmount, RateKeepsUpToTwoDecimals) {
    struct Case {
        Currency rate;
        const char* text;
    };
    // Trailing zeros are dropped, and the comma with them when nothing follows: 19 stays 19, 0.5
    // is 0,5. A third decimal is rounded, 0.125 giving 0,13.
    const Case cases[] = {
        {0.5_zl, "0,5"}, {0.1_zl, "0,1"},    {0.25_zl, "0,25"}, {19_zl, "19"},
        {100_zl, "100"}, {0.125_zl, "0,13"}, {0_zl, "0"},       {1234.5_zl, "1 234,5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatRate(c.rate), Grouped(c.text)) << c.rate.ToString();
}

TEST(FormatAmount, MoneyHasTwoDecimalsAndTheCurrency) {
    EXPECT_EQ(FormatMoney(600_zl), QStringLiteral("600,00 zł"));
    EXPECT_EQ(FormatMoney(-1234.5_zl), Grouped("-1 234,50") + QStringLiteral(" zł"));
}

TEST(FormatAmount, IgnoresTheDefaultLocale) {
    // A default-constructed QLocale is a copy of the current default, so it must be taken before
    // setDefault.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString amount = FormatAmount(1234567.891_zl);
    const QString whole = FormatWholeAmount(1234.5_zl);
    // Restored before the comparisons, so the tests that follow do not run under the English
    // locale.
    QLocale::setDefault(saved);
    EXPECT_EQ(amount, Grouped("1 234 567,89"));
    EXPECT_EQ(whole, Grouped("1 235"));
}

TEST(Amounts, BoolToTN) {
    EXPECT_EQ(BoolToTN(true), QStringLiteral("T"));
    EXPECT_EQ(BoolToTN(false), QStringLiteral("N"));
}

TEST(SqlDateLiteral, QuotedDayMonthAbbreviationYear) {
    // The day is padded to two digits and the month is an English abbreviation in capitals, unlike
    // the Polish forms used for amounts.
    EXPECT_EQ(SqlDateLiteral(QDate(2006, 3, 5)), QStringLiteral("'05-MAR-2006'"));
    EXPECT_EQ(SqlDateLiteral(QDate(2004, 1, 9)), QStringLiteral("'09-JAN-2004'"));
    EXPECT_EQ(SqlDateLiteral(QDate(1999, 12, 31)), QStringLiteral("'31-DEC-1999'"));
    EXPECT_EQ(SqlDateLiteral(QDate(2005, 9, 30)), QStringLiteral("'30-SEP-2005'"));
    // No date is written as the stored date 0.
    EXPECT_EQ(SqlDateLiteral(QDate()), QStringLiteral("'30-DEC-1899'"));
}

TEST(Amounts, RemoveDashes) {
    EXPECT_EQ(RemoveDashes(QStringLiteral("123-456-32-18")), QStringLiteral("1234563218"));
    // Dashes alone go, adjacent ones too; the blank stays.
    EXPECT_EQ(RemoveDashes(QStringLiteral("a--b c")), QStringLiteral("ab c"));
    EXPECT_EQ(RemoveDashes(QString()), QString());
}

TEST(Amounts, IsBlankMaskedAcceptsEveryEmptyMask) {
    struct Case {
        const char* text;
        bool blank;
    };
    // Blanks, dashes and underscores count as unfilled, in whatever layout the mask has. One other
    // character makes the text filled, whether it stands first, last or in the middle.
    const Case cases[] = {
        {"", true},           {"     ", true},  {"-   -  -", true},   {"  -   -  -  ", true},
        {"   -  -   ", true}, {"  -   ", true}, {"__-__-____", true}, {"1-   -  -", false},
        {"-   -  -0", false}, {"  x  ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsBlankMasked(QString::fromUtf8(c.text)), c.blank) << '"' << c.text << '"';
}
