/*
 * Checks the month chooser through its SetMonth and GetMonth pair and through the modal dialog, by
 * mouse and by keyboard. Months run from 1 to 12, and GetMonth answers 0 while none is selected. A
 * proposed month has to be set before the dialog is run, as the arrow key starts from it.
 */
#include "shell/TWyborMiesFrm.h"

#include "RunModal.h"
#include "shell/RadioGroup.h"

#include <QPushButton>
#include <QRadioButton>

TEST(TWyborMiesFrmTest, SetMonthSelectsOnlyRealMonths) {
    TWyborMiesFrm dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Wybór miesiąca"));
    EXPECT_EQ(dialog.GetMonth(), 0); // nothing selected at first
    for (int month : {13, 0, -1}) {
        dialog.SetMonth(month);
        EXPECT_EQ(dialog.GetMonth(), 0) << month;
    }
    dialog.SetMonth(12);
    EXPECT_EQ(dialog.GetMonth(), 12);
    // A refused value keeps the earlier selection: after 12, setting 13 must not clear it.
    dialog.SetMonth(13);
    EXPECT_EQ(dialog.GetMonth(), 12);
}

TEST(TWyborMiesFrmTest, ReturnsTheClickedMonthOnOk) {
    TWyborMiesFrm dialog;
    dialog.SetMonth(3);
    const int result = RunModal(dialog, [&] {
        auto buttons = dialog.FMies->findChildren<QRadioButton*>();
        ASSERT_EQ(buttons.size(), 12);
        // Captions are compared exactly, so the trailing space here counts.
        EXPECT_EQ(buttons.at(0)->text(), QStringLiteral("Styczeń "));
        EXPECT_EQ(buttons.at(9)->text(), QStringLiteral("Październik"));
        // A month sits at its number less one: the proposed 3 is button 2, and clicking button 6
        // gives month 7.
        EXPECT_TRUE(buttons.at(2)->isChecked());
        buttons.at(6)->click();
        dialog.OkBtn->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.GetMonth(), 7);

    TWyborMiesFrm cancelled;
    EXPECT_EQ(RunModal(cancelled, [&] { cancelled.CancelBtn->click(); }), QDialog::Rejected);
}

// From the keyboard alone: the chooser opens on the month proposed, an arrow moves to the
// next month (down its column) and Enter takes it.
TEST(TWyborMiesFrmTest, AnArrowMovesFromTheProposedMonthAndEnterTakesIt) {
    struct Case {
        int proposed;
        int chosen;
    };
    for (const Case c : {Case{3, 4}, Case{11, 12}}) {
        TWyborMiesFrm dialog;
        dialog.SetMonth(c.proposed);
        EXPECT_EQ(RunModal(dialog, [] { DownsAndEnter(1); }), QDialog::Accepted) << c.proposed;
        EXPECT_EQ(dialog.GetMonth(), c.chosen) << c.proposed;
    }
}
