// The date edit that can be empty.

#include "controls/DateEditN.h"

#include "Typing.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(DateEditNTest, TypedTextReadsAsADateOnlyWhenComplete) {
    struct Case {
        const char* typed;
        QDate date;
    };
    const Case cases[] = {
        {"", QDate()},
        {"05032006", QDate(2006, 3, 5)},
        {"31121999", QDate(1999, 12, 31)},
        {"0503", QDate()},     // no year
        {"050306", QDate()},   // a two-digit year is no year
        {"31022006", QDate()}, // no such day
        {"29022004", QDate(2004, 2, 29)},
    };
    for (const Case& c : cases) {
        TDateEditN edit;
        edit.show();
        edit.Editor()->setFocus();
        edit.Editor()->setCursorPosition(0);
        TypeText(edit.Editor(), QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.Date(), c.date) << c.typed;
        EXPECT_EQ(edit.IsEmpty(), !c.date.isValid()) << c.typed;
    }
}

TEST(DateEditNTest, SetDateShowsPolishDigitsAndSignalsChangesOnly) {
    TDateEditN edit;
    QSignalSpy changed(&edit, &TDateEditN::DateChanged);
    EXPECT_EQ(edit.EditText(), QStringLiteral("__.__.____"));

    edit.SetDate(QDate(2006, 3, 5));
    EXPECT_EQ(edit.EditText(), QStringLiteral("05.03.2006"));
    edit.SetDate(QDate(2006, 3, 5));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toDate(), QDate(2006, 3, 5));

    edit.Clear();
    EXPECT_EQ(edit.EditText(), QStringLiteral("__.__.____"));
    EXPECT_FALSE(edit.Date().isValid());
    EXPECT_EQ(changed.count(), 2);

    edit.SetDate(QDate(12, 1, 1)); // no four-digit year: shown empty
    EXPECT_FALSE(edit.Date().isValid());
    EXPECT_EQ(changed.count(), 2);
}

TEST(DateEditNTest, TypingSignalsWhenCommittedAndCalendarSetsTheDate) {
    TDateEditN edit;
    edit.show();
    QSignalSpy changed(&edit, &TDateEditN::DateChanged);
    edit.Editor()->setFocus();
    edit.Editor()->setCursorPosition(0);
    TypeText(edit.Editor(), QStringLiteral("01022003"));
    EXPECT_EQ(changed.count(), 0);
    edit.CommitInput();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toDate(), QDate(2003, 2, 1));

    edit.CalendarButton()->click();
    auto* calendar = edit.findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2003, 2, 1));
    emit calendar->clicked(QDate(2003, 2, 14));
    EXPECT_EQ(edit.Date(), QDate(2003, 2, 14));
    EXPECT_EQ(changed.count(), 2);
}
