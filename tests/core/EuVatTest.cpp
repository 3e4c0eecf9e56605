/*
 * Checks the shape test for European Union VAT numbers and the helpers around it: the place of a
 * country code in a fixed list, the digits-only test and the recognition of the country name
 * Polska. The place in the list ties them together, since a number can be checked by its country's
 * code or directly by the index. A code the list lacks gets index 0, Austria, and its numbers are
 * then held to the Austrian shape. The tests share no state, so they may run in any order.
 */
#include "core/EuVat.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

// Index 0 is the answer both for Austria and for a code not found, so a caller cannot tell the two
// apart by the result.
TEST(EuVat, CountryIndexUpperCasesAndFallsBackToAustria) {
    // Each code must find its own place, which also rules out a code listed twice: both copies
    // would get the same index, and one of them would fail.
    for (std::size_t i = 0; i < EuCountryCodes.size(); ++i)
        EXPECT_EQ(EuCountryIndex(EuCountryCodes[i]), static_cast<int>(i)) << EuCountryCodes[i].toStdString();
    // With 24 codes the indexes run from 0 to 23; the test of an index outside the list relies on
    // 24 being the first one past the end.
    EXPECT_EQ(EuCountryCodes.size(), 24u);
    EXPECT_EQ(EuCountryIndex(QStringLiteral("at")), 0);
    // The literal indexes here pin the order of the list. The loop above would still pass if the
    // codes were rearranged.
    EXPECT_EQ(EuCountryIndex(QStringLiteral("Hu")), 23);
    EXPECT_EQ(EuCountryIndex(QStringLiteral("fr")), 7);
    EXPECT_EQ(EuCountryIndex(QStringLiteral("PL")), 0);
    EXPECT_EQ(EuCountryIndex(QStringLiteral("XX")), 0);
    EXPECT_EQ(EuCountryIndex(QString()), 0);
}

// The second argument is the exact length, neither a minimum nor a maximum: four digits pass for 4
// and fail for both 3 and 5.
TEST(EuVat, IsDigitsWantsExactlyNAsciiDigits) {
    EXPECT_TRUE(IsDigits(QStringLiteral("0123"), 4));
    EXPECT_FALSE(IsDigits(QStringLiteral("0123"), 3));
    EXPECT_FALSE(IsDigits(QStringLiteral("0123"), 5));
    EXPECT_FALSE(IsDigits(QStringLiteral("01 3"), 4));
    // QChar::isDigit accepts these characters, so the check has to compare with '0' to '9' itself.
    EXPECT_FALSE(IsDigits(QStringLiteral("١٢٣٤"), 4)); // digits of another script
    // An empty text has exactly zero digits, so it passes when none are wanted.
    EXPECT_TRUE(IsDigits(QString(), 0));
}

// Valid numbers are published examples whose check digits were verified with each
// country's own rule; invalid ones change their shape.
TEST(EuVat, FormatsByCountry) {
    struct Case {
        const char* code;
        const char* number;
        bool valid;
    };
    const Case cases[] = {
        {"AT", "U13585627", true},     {"AT", "U10223006", true},
        {"AT", "u13585627", false}, // the number is not upper-cased
        {"AT", "13585627", false},     {"AT", "U1358562", false},
        {"AT", "ATU13585627", false}, // given without its country code
        {"BE", "403019261", true},     {"BE", "0403019261", false},
        {"DE", "136695976", true},     {"DE", "13669597", false},
        {"DE", "13669597A", false},    {"DK", "13585628", true},
        {"DK", "88146328", true},      {"DK", "1358562", false},
        {"EL", "094259216", true},     {"EL", "09425921", false},
        {"ES", "A13585625", true},  // letter and 8 digits
        {"ES", "B58378431", true},  //
        {"ES", "54362315K", true},  // 8 digits and a letter
        {"ES", "X5253868R", true},  // letter, 7 digits, letter
        {"ES", "M1234567L", true},  //
        {"ES", "543623150", false}, // a letter is needed at one end
        {"ES", "a13585625", false}, //
        {"ES", "A135856Z5", false}, //
        {"ES", "A1358562", false},  //
        {"FI", "20774740", true},      {"FI", "2077474", false},
        {"FR", "40303265045", true},                                // 11 digits
        {"FR", "23334175221", true},   {"FR", "K7399859412", true}, // a letter and 10 digits
        {"FR", "4Z123456782", true},                                // a digit, a letter and 9 digits
        {"FR", "BC334175221", true},                                // two letters and 9 digits
        {"FR", "IO334175221", false},                               // I and O are never used
        {"FR", "AI334175221", false},  {"FR", "OB334175221", false},
        {"FR", "I7399859412", false},  {"FR", "4O123456782", false},
        {"FR", "k7399859412", false},  {"FR", "4033265045", false}, // 10 digits
        {"FR", "403032650451", false}, {"FR", "40303265O45", false},
        {"GB", "980780684", true},     {"GB", "980780684001", true}, // with a branch number
        {"GB", "GD001", true},                                       // a government department
        {"GB", "HA500", true},                                       // a health authority
        {"GB", "gd001", true},                                       // the prefix is compared in upper case
        {"GB", "ha500", true},         {"GB", "9807806840", false},  // 10 digits
        {"GB", "GX001", false},        {"GB", "GD01", false},
        {"GB", "GD00A", false},        {"IE", "6433435F", true},
        {"IE", "8D79739I", true}, // second character a letter
        {"IE", "8+79739I", true},      {"IE", "8*79739I", true},
        {"IE", "6433435OA", false}, // the later nine-character form
        {"IE", "64334357", false},     {"IE", "D879739I", false},
        {"IE", "8D7973XI", false},     {"IT", "00743110157", true},
        {"IT", "0074311015", false},   {"LU", "15027442", true},
        {"LU", "150274420", false},    {"NL", "004495445B01", true},
        {"NL", "002455799B11", true},  {"NL", "004495445b01", false},
        {"NL", "004495445C01", false}, {"NL", "04495445B01", false},
        {"NL", "004495445B1", false},  {"PT", "501964843", true},
        {"PT", "50196484", false},     {"SE", "123456789701", true},
        {"SE", "556188840401", true},  {"SE", "12345678970", false},
        {"CY", "10259033P", true},     {"CY", "00532445O", true},
        {"CY", "10259033p", false},    {"CY", "102590331", false},
        {"CY", "P10259033", false},    {"CZ", "25123891", true}, // 8 digits
        {"CZ", "640903926", true},                               // 9 digits
        {"CZ", "7103192745", true},                              // 10 digits
        {"CZ", "71031927451", false},  {"CZ", "2512389", false},
        {"EE", "100931558", true},     {"EE", "10093155", false},
        {"LT", "119511515", true},     {"LT", "100001919017", true},
        {"LT", "1000019190", false},   {"LV", "40003521600", true},
        {"LV", "4000352160", false},   {"MT", "11679112", true},
        {"MT", "1167911", false},      {"SK", "2022749619", true},
        {"SK", "530101123", true}, // the older nine-digit shape
        {"SK", "20227496190", false},  {"SI", "50223054", true},
        {"SI", "15012557", true},      {"SI", "5022305", false},
        {"HU", "12892312", true},      {"HU", "128923120", false},
    };
    for (const Case& c : cases) {
        // The index lookup and the check take QString, while the table holds plain character
        // literals.
        const QString code = QString::fromUtf8(c.code);
        const QString number = QString::fromUtf8(c.number);
        // The number comes first in the call, although a row of the table gives the code first.
        EXPECT_EQ(IsValidEuVatNumberFor(number, code), c.valid) << c.code << " " << c.number;
        // The letter case of the code must not matter even where that of the number does:
        // u13585627 is refused under "at" just as under "AT".
        EXPECT_EQ(IsValidEuVatNumberFor(number, code.toLower()), c.valid) << c.code << " " << c.number;
    }
}

// PL is not in the list, so it falls back to index 0 and needs the letter U and eight digits. Ten
// digits given with PL are therefore refused, and 13585628, a good number for DK, fails under XX
// for want of the U.
TEST(EuVat, UnknownCodeUsesAustrianFormat) {
    EXPECT_TRUE(IsValidEuVatNumberFor(QStringLiteral("U13585627"), QStringLiteral("PL")));
    EXPECT_FALSE(IsValidEuVatNumberFor(QStringLiteral("5261040828"), QStringLiteral("PL")));
    EXPECT_FALSE(IsValidEuVatNumberFor(QStringLiteral("13585628"), QStringLiteral("XX")));
}

// An index past the end means no check at all, unlike an unknown code, which is checked as
// Austrian. The last line holds the boundary: 23, Hungary, is still checked and refuses an empty
// number.
TEST(EuVat, IndexOutsideTheListAcceptsAnything) {
    EXPECT_TRUE(IsValidEuVatNumber(QStringLiteral("anything"), 24));
    EXPECT_TRUE(IsValidEuVatNumber(QString(), 200));
    EXPECT_FALSE(IsValidEuVatNumber(QString(), 23));
}

// Spaces around the name and its letter case are ignored, but the rest must match as a whole: a
// longer name that begins with Polska is not enough, and an empty country does not count as
// Poland.
TEST(EuVat, IsPolska) {
    EXPECT_TRUE(IsPolska(QStringLiteral("POLSKA")));
    EXPECT_TRUE(IsPolska(QStringLiteral("  polska  ")));
    EXPECT_TRUE(IsPolska(QStringLiteral("Polska")));
    EXPECT_FALSE(IsPolska(QStringLiteral("Polska Rzeczpospolita")));
    EXPECT_FALSE(IsPolska(QStringLiteral("POLAND")));
    EXPECT_FALSE(IsPolska(QString()));
}
