/*
 * Checks the exact amount type, which counts ten-thousandths of a unit in a signed 64-bit integer.
 * Amounts enter through Parse, the literals or the From functions, go through arithmetic, and are
 * compared by raw count or as equal amounts. The range ends at plus and minus MaxRaw, and a result
 * past it must raise CurrencyOverflow. Text that is no number is told apart from that: it gives an
 * empty result.
 */
#include "platform/Currency.h"

#include <gtest/gtest.h>

using namespace currency_literals;

// A comma or a point separates the decimals, and a space between digits is skipped. A half in the
// fifth place goes away from zero: 0.00005 is half a unit and gives 1, -0.00005 gives -1.
TEST(Currency, ParsesExactDecimalsAndRoundsPastTheFourthPlace) {
    struct Case {
        const char* text;
        std::int64_t raw;
    };
    const Case cases[] = {
        {"0", 0},
        {"1234.56", 12345600},
        {"-0,5", -5000},
        {"1 234,5", 12345000},
        {"0.00005", 1},
        {"-0.00005", -1},
        {"0.00004", 0},
        {"1.23456", 12346},
        {"92233720368.5477", 922337203685477},
        {"922337203685477.5807", Currency::MaxRaw},
        {"-922337203685477.5807", -Currency::MaxRaw},
        {"922337203685477.58069", Currency::MaxRaw}, // rounded down onto the edge
    };
    for (const Case& c : cases) {
        const auto v = Currency::Parse(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(v->Raw(), c.raw) << c.text;
    }
    for (const char* bad : {"", "-", "1.2.3", "12a", "zł"})
        EXPECT_FALSE(Currency::Parse(bad).has_value()) << bad;
}

TEST(Currency, PercentRoundsHalfAwayFromZero) {
    // The rate is in hundredths of a percent: 1900 is 19%, so 37024.00 gives 7034.56.
    EXPECT_EQ((0.0001_zl).Percent(5000), 0.0001_zl);   // 0.00005 -> 0.0001
    EXPECT_EQ((-0.0001_zl).Percent(5000), -0.0001_zl); // symmetric
    EXPECT_EQ((37024.00_zl).Percent(1900), 7034.56_zl);
    EXPECT_EQ((100.00_zl).MulDiv(1, 3), 33.3333_zl);
    EXPECT_EQ((1.00_zl + 2.50_zl - 0.25_zl) * 2, 6.50_zl);
    EXPECT_EQ((-1234.5_zl).ToString(), "-1234.5000");
}

// Every operation that could leave the range raises instead of wrapping; the last amount
// inside the range is still exact.
TEST(Currency, NeverWrapsAtTheEdgesOfTheRange) {
    const Currency max = Currency::Max();
    const Currency min = Currency::Min();
    const Currency unit = Currency::FromRaw(1);
    EXPECT_EQ((max - unit) + unit, max);
    EXPECT_EQ((min + unit) - unit, min);
    EXPECT_EQ(-max, min);
    // MaxRaw is odd, so halving it drops one unit and doubling the half ends at MaxRaw - 1.
    EXPECT_EQ(Currency::FromRaw(Currency::MaxRaw / 2) * 2, Currency::FromRaw(Currency::MaxRaw - 1));
    EXPECT_EQ(max.MulDiv(3, 3), max); // the intermediate product is wider than 64 bits

    struct Case {
        const char* what;
        Currency (*op)();
    };
    const Case cases[] = {
        {"max + 1", [] { return Currency::Max() + Currency::FromRaw(1); }},
        {"min - 1", [] { return Currency::Min() - Currency::FromRaw(1); }},
        {"max += max",
         [] {
             Currency c = Currency::Max();
             return c += c;
         }},
        {"min -= 1",
         [] {
             Currency c = Currency::Min();
             return c -= Currency::FromRaw(1);
         }},
        {"eleven times the largest 15-digit sum",
         [] {
             Currency sum;
             // Nine of these amounts still fit, 8999999999999910000 units; the tenth addition
             // already passes the limit of 9223372036854775807.
             for (int i = 0; i < 11; ++i)
                 sum += Currency::FromZloty(99999999999999);
             return sum;
         }},
        {"max * 2", [] { return Currency::Max() * 2; }},
        {"-2 * max", [] { return std::int64_t(-2) * Currency::Max(); }},
        {"negating the lowest raw count", [] { return -Currency::FromRaw(INT64_MIN); }},
        {"MulDiv above", [] { return Currency::Max().MulDiv(3, 2); }},
        {"MulDiv by zero", [] { return Currency::FromZloty(1).MulDiv(1, 0); }},
        {"Percent above", [] { return Currency::Max().Percent(10001); }},
        {"FromZloty", [] { return Currency::FromZloty(922337203685478); }},
        {"FromGrosze", [] { return Currency::FromGrosze(INT64_MAX / 10); }},
        {"Parse 16 digits", [] { return *Currency::Parse("1000000000000000"); }},
        {"Parse one unit above", [] { return *Currency::Parse("922337203685477.5808"); }},
        {"Parse one unit below", [] { return *Currency::Parse("-922337203685477,5808"); }},
        {"Parse 40 digits", [] { return *Currency::Parse("9999999999999999999999999999999999999999"); }},
    };
    for (const Case& c : cases) {
        try {
            // Reached past only when the operation returned a value, which is the failure; an
            // exception of another type is not caught here and fails the test too.
            const Currency wrapped = c.op();
            ADD_FAILURE() << c.what << " gave " << wrapped.ToString();
        } catch (const CurrencyOverflow& e) {
            EXPECT_STREQ(e.what(), "Kwota jest zbyt duża.") << c.what;
        }
    }
}

TEST(Currency, ToStringCoversEveryRawCount) {
    EXPECT_EQ(Currency::Max().ToString(), "922337203685477.5807");
    // The lowest 64-bit count has no positive counterpart, so its digits can't be had by plain
    // negation. It lies one unit below Min, and FromRaw still accepts it.
    EXPECT_EQ(Currency::FromRaw(INT64_MIN).ToString(), "-922337203685477.5808");
}
