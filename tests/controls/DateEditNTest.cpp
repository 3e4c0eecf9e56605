// The date edit that can be empty.

#include "controls/DateEditN.h"

#include "Typing.h"
#include "platform/Prompt.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// The cast is to a reference, so it throws std::bad_cast unless the current prompt is a
// RecordingPrompt; the tests using it need that prompt installed beforehand.
RecordingPrompt& Recorded() {
    return dynamic_cast<RecordingPrompt&>(Prompt::Current());
}
} // namespace

// Only digits are typed, from the start of the mask, which supplies the dots: 05032006 stands for
// 05.03.2006. The date is read before any commit.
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
        // A partly typed text such as 0503 counts as empty too: IsEmpty follows the date, not the
        // characters shown.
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
    // Two calls with the same date give one signal. The assertion ends the test here on a wrong
    // count, so at(0) is not read from an empty list.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toDate(), QDate(2006, 3, 5));

    edit.Clear();
    EXPECT_EQ(edit.EditText(), QStringLiteral("__.__.____"));
    EXPECT_FALSE(edit.Date().isValid());
    EXPECT_EQ(changed.count(), 2);

    // The edit is already empty after Clear, so showing this date as empty changes nothing and the
    // count stays at 2.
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
    // All eight digits are in, but the signal waits for CommitInput.
    EXPECT_EQ(changed.count(), 0);
    edit.CommitInput();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toDate(), QDate(2003, 2, 1));

    edit.CalendarButton()->click();
    auto* calendar = edit.findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2003, 2, 1));
    // Emits the calendar's own signal in place of a mouse click on a day. The date is taken at
    // once, with no CommitInput, and brings the second change signal.
    emit calendar->clicked(QDate(2003, 2, 14));
    EXPECT_EQ(edit.Date(), QDate(2003, 2, 14));
    EXPECT_EQ(changed.count(), 2);
}

// A date that cannot be is refused the moment its last digit is typed, a text left
// incomplete when the edit is committed: the message, and the date held before back.
TEST(DateEditNTest, AnImpossibleOrIncompleteDateIsRefusedAndThePreviousOneComesBack) {
    struct Case {
        const char* typed;
        bool atOnce; // refused while typing, before the edit is committed
    };
    const Case cases[] = {
        {"31022006", true}, {"29022005", true}, {"31042006", true}, {"00012006", true},
        {"01132006", true}, {"32012006", true}, {"01010999", true}, {"01010000", true},
        {"0503", false},    {"050306", false},  {"5", false},
    };
    // Every case runs over an empty edit and over one holding a date, since the refusal has to
    // bring back either.
    for (const QDate previous : {QDate(), QDate(2004, 7, 15)}) {
        for (const Case& c : cases) {
            TDateEditN edit;
            edit.SetDate(previous);
            edit.show();
            // The spy starts after SetDate, so the previous date's own signal is not counted.
            QSignalSpy changed(&edit, &TDateEditN::DateChanged);
            edit.Editor()->setFocus();
            edit.Editor()->selectAll();
            // The recorded messages outlive a single edit, so they are cleared before each case.
            Recorded().Clear();
            TypeText(edit.Editor(), QString::fromLatin1(c.typed));
            EXPECT_EQ(Recorded().Messages().size(), c.atOnce ? 1u : 0u) << c.typed;
            edit.CommitInput();
            // The total is one message in both kinds of case: a date refused while typing is not
            // reported again on commit, and an incomplete one is reported only now.
            ASSERT_EQ(Recorded().Messages().size(), 1u) << c.typed;
            EXPECT_EQ(Recorded().LastText(), QStringLiteral("Nieprawidłowa data.")) << c.typed;
            EXPECT_EQ(edit.Date(), previous) << c.typed;
            EXPECT_EQ(edit.EditText(),
                      previous.isValid() ? previous.toString(QStringLiteral("dd.MM.yyyy")) : "__.__.____")
                << c.typed;
            // Neither the refused text nor the return of the previous date counts as a change.
            EXPECT_EQ(changed.count(), 0) << c.typed;
        }
    }
}

TEST(DateEditNTest, ARefusedDateLeavesTheEditReadyForTheNextOne) {
    TDateEditN edit;
    edit.SetDate(QDate(2006, 1, 10));
    edit.show();
    edit.Editor()->setFocus();
    edit.Editor()->selectAll();
    TypeText(edit.Editor(), QStringLiteral("31022006"));
    // Drops the message of the first refusal, so the check below sees only what the second date
    // causes.
    Recorded().Clear();
    // The refusal brought 10.01.2006 back; selecting it lets the new digits replace it from the
    // first position.
    edit.Editor()->selectAll();
    TypeText(edit.Editor(), QStringLiteral("28022006"));
    edit.CommitInput();
    EXPECT_TRUE(Recorded().Messages().empty());
    EXPECT_EQ(edit.Date(), QDate(2006, 2, 28));
}
