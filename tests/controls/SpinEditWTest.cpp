// The whole-number spin edit: bounds, length and what a typed text reads as.

#include "controls/SpinEditW.h"

#include "Typing.h"

#include <QLineEdit>
#include <gtest/gtest.h>

TEST(SpinEditWTest, TypedTextReadsWhenLeft) {
    struct Case {
        int min, max, length;
        const char* typed;
        int value;
    };
    const Case cases[] = {
        {6, 15, 2, "9", 9},
        {6, 15, 2, "20", 15},
        {6, 15, 2, "3", 6},
        {6, 15, 2, "", 6},
        {6, 15, 2, "123", 12 /* cut to two characters, then bounded */},
        {0, 0, 3, "-5", -5},
        {0, 0, 3, "999", 999},
        {0, 0, 3, "1234", 123},
        {0, 0, 3, "", 0},
        {0, 0, 3, "x7", 7}, // a letter is refused as it is typed
    };
    for (const Case& c : cases) {
        TSpinEditW spin;
        spin.SetMinValue(c.min);
        spin.SetMaxValue(c.max);
        spin.SetMaxLength(c.length);
        spin.SetValue(c.min == c.max ? 1 : c.min + 1);
        spin.show();
        spin.setFocus();
        auto* edit = spin.findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        TypeText(edit, QString::fromLatin1(c.typed));
        spin.CommitInput();
        EXPECT_EQ(spin.Value(), c.value) << c.min << ".." << c.max << " " << c.typed;
    }
}
