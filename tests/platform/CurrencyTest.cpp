#include "platform/Currency.h"

#include <gtest/gtest.h>

using namespace currency_literals;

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
    EXPECT_EQ((0.0001_zl).Percent(5000), 0.0001_zl);   // 0.00005 -> 0.0001
    EXPECT_EQ((-0.0001_zl).Percent(5000), -0.0001_zl); // symmetric
    EXPECT_EQ((37024.00_zl).Percent(1900), 7034.56_zl);
    EXPECT_EQ((100.00_zl).MulDiv(1, 3), 33.3333_zl);
    EXPECT_EQ((1.00_zl + 2.50_zl - 0.25_zl) * 2, 6.50_zl);
    EXPECT_EQ((-1234.5_zl).ToString(), "-1234.5000");
}
