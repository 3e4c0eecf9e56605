// The EU country picker: the list and its order, what selects an entry by code or name,
// a code it does not know, and picking a country with the keyboard and the mouse.

#include "controls/UECountry.h"

#include "Typing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(UECountryTest, ABlankItemThenTheStatesInTableOrder) {
    TUECountry picker;
    ASSERT_EQ(picker.count(), 25);
    EXPECT_EQ(picker.itemText(0), QStringLiteral("   "));
    EXPECT_EQ(picker.itemText(1), QStringLiteral("ATAustria"));
    EXPECT_EQ(picker.itemText(5), QStringLiteral("ELGrecja"));
    EXPECT_EQ(picker.itemText(24), QStringLiteral("HUWęgry"));
    EXPECT_EQ(picker.ItemIndex(), 0);
    EXPECT_EQ(picker.CountryCode(), QString());
    EXPECT_EQ(picker.CountryName(), QString());
}

TEST(UECountryTest, WhatAValueSelects) {
    struct Case {
        const char* Start; // the code selected before, by code
        const char* Value;
        bool ByName;
        int Item; // selected after
    };
    const Case cases[] = {
        {"", "de", false, 3},      {"", "De", false, 3},        {"FR", " DE", false, 8},
        {"FR", "DE ", false, 8},   {"FR", "", false, 0},        {"FR", "   ", false, 0},
        {"", "GR", false, 0},      {"IT", "UK", false, 11},     {"", "włochy", true, 11},
        {"", "WŁOCHY", true, 11},  {"", "Luxembourg", true, 0}, {"", "luksemburg", true, 12},
        {"SK", "ŁOTWA", true, 20},
    };
    for (const Case& c : cases) {
        TUECountry picker;
        picker.SetCountryCode(QString::fromUtf8(c.Start));
        const QString value = QString::fromUtf8(c.Value);
        c.ByName ? picker.SetCountryName(value) : picker.SetCountryCode(value);
        EXPECT_EQ(picker.ItemIndex(), c.Item) << c.Start << " <- \"" << c.Value << '"';
    }
    TUECountry picker;
    picker.SetCountryCode(QStringLiteral("de"));
    EXPECT_EQ(picker.CountryCode(), QStringLiteral("DE"));
    EXPECT_EQ(picker.CountryName(), QStringLiteral("Niemcy"));
}

// A code a declaration holds is shown and given back as it is, even one the list lacks;
// showing another code takes that item away again.
TEST(UECountryTest, AStoredCodeComesBackUnchanged) {
    TUECountry picker;
    for (const auto& [code, read] : {std::pair{"GR", "GR"}, std::pair{"xx", "xx"}, std::pair{" DE", " DE"},
                                     std::pair{"gb", "GB"}, std::pair{"", ""}, std::pair{"UK", "UK"}}) {
        picker.ShowCode(QString::fromLatin1(code));
        EXPECT_EQ(picker.CountryCode(), QString::fromLatin1(read)) << code;
    }
    EXPECT_EQ(picker.count(), 26); // the entries, the blank and "UK"
    picker.ShowCode(QStringLiteral("at"));
    EXPECT_EQ(picker.count(), 25);
    EXPECT_EQ(picker.CountryCode(), QStringLiteral("AT"));
}

// Typing into the closed list drops it down on the item of the typed code; Enter takes it.
TEST(UECountryTest, TheKeyboardPicksByCode) {
    TUECountry picker;
    picker.show();
    picker.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    TypeText(&picker, QStringLiteral("F"));
    ASSERT_TRUE(picker.view()->isVisible());
    TypeText(picker.view(), QStringLiteral("R"));
    QTest::keyClick(picker.view(), Qt::Key_Return);
    EXPECT_FALSE(picker.view()->isVisible());
    EXPECT_EQ(picker.CountryCode(), QStringLiteral("FR"));
    // Closed, the arrow keys move through the list; Home goes back to the blank item.
    QTest::keyClick(&picker, Qt::Key_Down);
    EXPECT_EQ(picker.CountryCode(), QStringLiteral("GB"));
    QTest::keyClick(&picker, Qt::Key_Home);
    EXPECT_EQ(picker.CountryCode(), QString());
}

TEST(UECountryTest, TheMousePicksAnItemOfTheList) {
    TUECountry picker;
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    picker.showPopup();
    QAbstractItemView* list = picker.view();
    ASSERT_TRUE(list->isVisible());
    const QRect item = list->visualRect(list->model()->index(17, 0)); // CZ
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(picker.CountryCode(), QStringLiteral("CZ"));
    EXPECT_EQ(picker.CountryName(), QStringLiteral("Czechy"));
}

} // namespace

// Open or closed, the list shows every name whole beside its code, and the open list every
// row, in whatever font the picker has: the widths measured for one font are not another's.
TEST(UECountryTest, EveryNameAndRowIsShownWhole) {
    const QFont plain = QApplication::font();
    QFont bold = plain, large = plain;
    bold.setBold(true);
    large.setPointSizeF(plain.pointSizeF() * 2);
    for (const QFont& font : {plain, large, bold, plain}) {
        for (bool fontFirst : {true, false}) {
            auto made =
                fontFirst ? std::make_unique<TUECountry>(font, nullptr) : std::make_unique<TUECountry>();
            TUECountry& picker = *made;
            picker.setFont(font);
            picker.SetCountryCode(QStringLiteral("GB"));
            const QFontMetrics metrics(font);
            const int name = metrics.horizontalAdvance(QStringLiteral("Wielka Brytania"));
            const int code = metrics.horizontalAdvance(QStringLiteral("AAA"));
            const QString which =
                font.toString() + (fontFirst ? QStringLiteral(" first") : QStringLiteral(" later"));
            EXPECT_GT(picker.minimumSizeHint().width(), name + code) << qPrintable(which);
            EXPECT_GT(picker.view()->sizeHintForColumn(0), name + code) << qPrintable(which);
            EXPECT_GE(picker.maxVisibleItems(), picker.count()) << qPrintable(which);
        }
    }
}
