// The masked edit: what the program stores for what was typed.

#include "controls/MaskEditW.h"

#include "Typing.h"
#include "controls/TextInput.h"

#include <gtest/gtest.h>

namespace {
struct MaskCase {
    const char* mask;
    const char* typed;
    const char* text;    // Text()
    const char* display; // what the edit shows
};

const MaskCase Cases[] = {
    // Literals kept: every open position is a space.
    {"999-999-99-99;1;_", "", "   -   -  -  ", "___-___-__-__"},
    {"999-999-99-99;1;_", "1234567890", "123-456-78-90", "123-456-78-90"},
    {"999-999-99-99;1;_", "12345", "123-45 -  -  ", "123-45_-__-__"},
    {"999-99-99-999;1;_", "", "   -  -  -   ", "___-__-__-___"},
    {"99999999999", "", "           ", "___________"},
    {"99999999999", "44051401359", "44051401359", "44051401359"},
    // Digits or signs in any of thirteen positions, dashes typed or not.
    {"#############;1;_", "", "             ", "_____________"},
    {"#############;1;_", "123-456-78-90", "123-456-78-90", "123-456-78-90"},
    {"#############;1;_", "1234567890", "1234567890   ", "1234567890___"},
    // Literals dropped, and the open positions at the end with them.
    {"99-99-A;0;_", "", "", "__-__-_"},
    {"99-99-A;0;_", "1234B", "1234B", "12-34-B"},
    {"99-99-A;0;_", "123", "123", "12-3_-_"},
    // Letters refused in digit positions; upper-casing; an escaped mask character.
    {"999;1;_", "1a2", "12 ", "12_"},
    {">LL-00;1;*", "ab12", "AB-12", "AB-12"},
    {"\\A-00;1;_", "12", "A-12", "A-12"},
};
} // namespace

TEST(MaskEditWTest, TextOfWhatWasTyped) {
    for (const MaskCase& c : Cases) {
        TMaskEditW edit(QString::fromLatin1(c.mask), nullptr);
        edit.show();
        edit.setFocus();
        edit.setCursorPosition(0);
        TypeText(&edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.Text(), QString::fromLatin1(c.text)) << c.mask << " / " << c.typed;
        EXPECT_EQ(edit.displayText(), QString::fromLatin1(c.display)) << c.mask << " / " << c.typed;
    }
}

TEST(MaskEditWTest, SetTextPutsEachCharacterInItsPosition) {
    for (const MaskCase& c : Cases) {
        TMaskEditW edit(QString::fromLatin1(c.mask), nullptr);
        edit.SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(edit.Text(), QString::fromLatin1(c.text)) << c.mask << " / " << c.text;
    }
    TMaskEditW nip(QStringLiteral("999-999-99-99;1;_"), nullptr);
    nip.SetText(QStringLiteral("12 -4  -  - 9"));
    EXPECT_EQ(nip.displayText(), QStringLiteral("12_-4__-__-_9"));
    EXPECT_EQ(nip.Text(), QStringLiteral("12 -4  -  - 9"));

    int changes = 0;
    QObject::connect(&nip, &QLineEdit::textChanged, [&] { ++changes; });
    nip.SetText(QStringLiteral("123-456-78-90"));
    nip.SetText(QStringLiteral("123-456-78-90"));
    EXPECT_EQ(changes, 1); // one signal for a new text, none for the same
    nip.Clear();
    EXPECT_EQ(nip.Text(), QStringLiteral("   -   -  -  "));
}

// A text grouped otherwise than the mask (a NIP stored 3-3-2-2 shown in a 3-2-2-3 mask, or
// stored without dashes) keeps every character: its own separators go, the mask's come.
TEST(MaskEditWTest, SetTextOfAnotherGroupingKeepsEveryCharacter) {
    struct Case {
        const char* mask;
        const char* text;
        const char* shown;
    };
    for (const Case& c : {Case{"999-99-99-999;1;_", "526-104-08-28", "526-10-40-828"},
                          Case{"999-99-99-999;1;_", "5261040828", "526-10-40-828"},
                          Case{"999-999-99-99;1;_", "526-10-40-828", "526-104-08-28"},
                          Case{"999-999-99-99;1;_", "52610408", "526-104-08-  "}}) {
        TMaskEditW edit(QString::fromLatin1(c.mask), nullptr);
        edit.SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(edit.Text(), QString::fromLatin1(c.shown)) << c.mask << " / " << c.text;
    }
}

TEST(MaskEditWTest, WithoutAMaskTheTextIsPlain) {
    TMaskEditW edit;
    edit.SetText(QStringLiteral(" wolny tekst "));
    EXPECT_EQ(edit.Text(), QStringLiteral(" wolny tekst "));
    edit.SetEditMask(QStringLiteral("99-99-A;0;_"));
    edit.SetText(QStringLiteral("0111Z"));
    EXPECT_EQ(edit.displayText(), QStringLiteral("01-11-Z"));
}

TEST(MaskEditWTest, AClickIntoAnEmptyEditStartsAtTheFirstPosition) {
    TMaskEditW edit(QStringLiteral("999-999-99-99;1;_"), nullptr);
    edit.resize(200, 24);
    edit.show();
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(150, 12));
    EXPECT_EQ(edit.cursorPosition(), 0);
    TypeText(&edit, QStringLiteral("12"));
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(150, 12));
    EXPECT_NE(edit.cursorPosition(), 0); // with something typed the click places the caret
}

// However narrow its place, a masked edit keeps the width that shows its mask filled in.
TEST(MaskEditWTest, NeverNarrowerThanItsMaskFilledIn) {
    TMaskEditW date(QStringLiteral("99.99.9999;1;_"), nullptr);
    EXPECT_GE(date.minimumSizeHint().width(), WidthToShow(&date, QStringLiteral("00.00.0000")));
    date.setFrame(false);
    EXPECT_GE(date.minimumSizeHint().width(),
              date.fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")));
}
