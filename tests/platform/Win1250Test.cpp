#include "platform/Win1250.h"

#include <gtest/gtest.h>

TEST(Win1250, PolishLettersRoundTripThroughOneByteEach) {
    const QString text = QStringLiteral("Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ € „”");
    const std::string bytes = Win1250::Encode(text);
    EXPECT_EQ(bytes.size(), std::size_t(text.size()));
    EXPECT_EQ(static_cast<unsigned char>(bytes[2]), 0xBF); // ż
    EXPECT_EQ(Win1250::Decode(bytes), text);
    EXPECT_TRUE(Win1250::FirstUnencodable(text).isNull());
}

TEST(Win1250, FindsTheFirstCharacterTheCodePageLacks) {
    EXPECT_EQ(Win1250::FirstUnencodable(QStringLiteral("Señor Ñandú")), QChar(u'ñ'));
    EXPECT_EQ(Win1250::FirstUnencodable(QStringLiteral("Москва")), QChar(u'М'));
    EXPECT_TRUE(Win1250::FirstUnencodable(QString()).isNull());
}
