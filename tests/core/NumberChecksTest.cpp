#include "core/NumberChecks.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* text;
    bool valid;
};

} // namespace

TEST(NumberChecks, EmptyMeansNothingLeftBesideSeparators) {
    for (const char* text : {"", "   ", "-   -  -", "___-___", " - _ "}) {
        const QString t = QString::fromUtf8(text);
        EXPECT_TRUE(IsEmptyNip(t) && IsEmptyRegon(t) && IsEmptyPesel(t) && IsEmptyAccount(t)) << text;
    }
    for (const char* text : {"0", " -1- ", "x"})
        EXPECT_FALSE(IsEmptyNip(QString::fromUtf8(text))) << text;
    EXPECT_EQ(StripSeparators(QStringLiteral(" 526-104_08 28 ")), QStringLiteral("5261040828"));
}

TEST(IsValidNip, Cases) {
    const TextCase cases[] = {
        {"5261040828", true},        // published NIP of a government office
        {"1234563218", true},        // the usual textbook example
        {"7680002466", true},        //
        {"526-104-08-28", true},     // 3-3-2-2 grouping
        {"526-10-40-828", true},     // 3-2-2-3 grouping
        {"526 104 08 28", true},     //
        {"526_104_08_28", true},     //
        {"  526-104-08-28  ", true}, // trimmed first
        {"1234567890", true},        // weighted sum leaves 10, which counts as 0
        {"1234567891", false},       //
        {"5261040829", false},       // wrong check digit
        {"0123456789", false},       // check digit right, but it begins with 0
        {"1061234566", false},       // check digit right, second digit 0
        {"1203456786", false},       // check digit right, third digit 0
        {"5261040828123", false},    // 13 characters, all digits
        {"526104082", false},        // 9 digits
        {"52610408281", false},      // 11 characters
        {"526-104-08-2", false},     // 12 characters
        {"526.104.08.28", false},    // a separator that is not allowed
        {"526-104-08-2X", false},    //
        {"", true},                  // empty is valid; emptiness is reported apart
        {"-   -  -", true},          //
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(IsValidNip(QString::fromUtf8(c.text)), c.valid) << c.text;
}

TEST(IsValidRegon, NineOrFourteenCharactersCheckedOnTheFirstNine) {
    const TextCase cases[] = {
        {"000331501", true},       // published REGON of the statistics office
        {"123456785", true},       //
        {"012100784", true},       //
        {" 000331501 ", true},     // trimmed first
        {"12345678512347", true},  //
        {"123456785ABCDE", true},  // the last five characters are not examined
        {"123456786", false},      // wrong check digit
        {"12345678612347", false}, //
        {"12345678", false},       //
        {"1234567851", false},     // 10 characters
        {"A23456785", false},      //
        {"123-456-785", false},    // separators are not allowed between digits
        {"", true},                //
        {"   ", true},             //
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(IsValidRegon(QString::fromUtf8(c.text)), c.valid) << c.text;
}

TEST(Pesel, EveryCenturyAgainstItsDateOfBirthAndSex) {
    struct Case {
        const char* pesel;
        QDate born;
        int sex; // 1 woman, 2 man
    };
    const Case cases[] = {
        {"44051401359", QDate(1944, 5, 14), 2}, // the usual textbook example
        {"02070803628", QDate(1902, 7, 8), 1},  //
        {"02270803624", QDate(2002, 7, 8), 1},  // month part 27: the 2000s
        {"99830501236", QDate(1899, 3, 5), 2},  // month part 83: the 1800s
        {"99830501243", QDate(1899, 3, 5), 1},  //
        {"01230501576", QDate(2001, 3, 5), 2},  //
        {"01410103451", QDate(2101, 1, 1), 2},  // month part 41: the 2100s
        {"01610103785", QDate(2201, 1, 1), 1},  // month part 61: the 2200s
    };
    for (const Case& c : cases) {
        const QString pesel = QString::fromUtf8(c.pesel);
        EXPECT_TRUE(IsValidPesel(pesel)) << c.pesel;
        EXPECT_TRUE(IsWellFormedPesel(pesel)) << c.pesel;
        EXPECT_TRUE(PeselMatchesBirthDate(pesel, c.born)) << c.pesel;
        EXPECT_FALSE(PeselMatchesBirthDate(pesel, c.born.addYears(100))) << c.pesel;
        EXPECT_FALSE(PeselMatchesBirthDate(pesel, c.born.addYears(-100))) << c.pesel;
        EXPECT_FALSE(PeselMatchesBirthDate(pesel, c.born.addDays(1))) << c.pesel;
        EXPECT_FALSE(PeselMatchesBirthDate(pesel, c.born.addMonths(1))) << c.pesel;
        EXPECT_EQ(PeselSex(pesel), c.sex) << c.pesel;
    }
}

TEST(Pesel, BirthDateNeedsAValidNonEmptyNumberAndADate) {
    EXPECT_FALSE(PeselMatchesBirthDate(QStringLiteral("01230501576"), QDate(1901, 3, 5)));
    EXPECT_FALSE(PeselMatchesBirthDate(QString(), QDate(1944, 5, 14)));
    EXPECT_FALSE(PeselMatchesBirthDate(QStringLiteral("           "), QDate(1944, 5, 14)));
    EXPECT_FALSE(PeselMatchesBirthDate(QStringLiteral("44051401358"), QDate(1944, 5, 14)));
    EXPECT_FALSE(PeselMatchesBirthDate(QStringLiteral("44051401359"), QDate()));
}

TEST(IsValidPesel, RejectedNumbers) {
    const TextCase cases[] = {
        {"44131401350", false},  // month part 13, check digit right
        {"44001401354", false},  // month part 00
        {"44931401354", false},  // month part 93
        {"44050001352", false},  // day part 00
        {"44053201353", false},  // day part 32
        {"44051401358", false},  // wrong check digit
        {" 44051401359", false}, // not trimmed
        {"44051401359 ", false}, //
        {"4405140135", false},   //
        {"4405140135X", false},  //
        {"", true},              //
        {"  -  ", true},         //
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(IsValidPesel(QString::fromUtf8(c.text)), c.valid) << c.text;
}

TEST(Pesel, WellFormedAndSexCheckOnlyTheDigits) {
    // Month and day are not examined: only length, digits and check digit.
    EXPECT_TRUE(IsWellFormedPesel(QStringLiteral("44131401350")));
    EXPECT_EQ(PeselSex(QStringLiteral("44131401350")), 2);
    EXPECT_TRUE(IsWellFormedPesel(QString()));
    EXPECT_EQ(PeselSex(QString()), 0);
    // Separators are not stripped here.
    EXPECT_FALSE(IsWellFormedPesel(QStringLiteral("   ")));
    EXPECT_FALSE(IsWellFormedPesel(QStringLiteral("440514-01359")));
    EXPECT_EQ(PeselSex(QStringLiteral("440514-01359")), 0);
    // A wrong check digit gives no sex.
    EXPECT_FALSE(IsWellFormedPesel(QStringLiteral("44051401358")));
    EXPECT_EQ(PeselSex(QStringLiteral("44051401358")), 0);
}

TEST(IsValidAccount, Cases) {
    const TextCase cases[] = {
        {"61109010140000071219812874", true},          // the usual published example
        {"61 1090 1014 0000 0712 1981 2874", true},    // groups of four
        {"61-1090-1014-0000-0712-1981-2874", true},    //
        {"83101010230000261395100000", true},          // a published tax office account
        {"27 1140 2004 0000 3002 0135 5387", true},    //
        {"PL61109010140000071219812874", false},       // country letters kept in front
        {"PL61 1090 1014 0000 0712 1981 2874", false}, //
        {"61109010140000071219812875", false},         // last digit changed
        {"16109010140000071219812874", false},         // check digits swapped
        {"6110901014000007121981287", false},          // 25 digits
        {"611090101400000712198128740", false},        // 27 digits
        {"", true},                                    //
        {"    -    ", true},                           //
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(IsValidAccount(QString::fromUtf8(c.text)), c.valid) << c.text;
}
