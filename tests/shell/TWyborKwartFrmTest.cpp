/*
 * Checks that the quarter chooser hands back the quarter selected, whether it was set from code,
 * clicked or reached with an arrow key. GetQuarter answers 0 while nothing is selected.
 */
#include "shell/TWyborKwartFrm.h"

#include "RunModal.h"
#include "shell/RadioGroup.h"

#include <QPushButton>
#include <QRadioButton>

TEST(TWyborKwartFrmTest, ReturnsTheChosenQuarter) {
    TWyborKwartFrm dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Wybór kwartału"));
    EXPECT_EQ(dialog.GetQuarter(), 0);
    // 5 is out of range and must leave the selection empty; 4 is the last quarter accepted.
    dialog.SetQuarter(5);
    EXPECT_EQ(dialog.GetQuarter(), 0);
    dialog.SetQuarter(4);
    EXPECT_EQ(dialog.GetQuarter(), 4);

    const int result = RunModal(dialog, [&] {
        auto buttons = dialog.FKwart->findChildren<QRadioButton*>();
        ASSERT_EQ(buttons.size(), 4);
        EXPECT_EQ(buttons.at(1)->text(), QStringLiteral("2 kwartał"));
        // Button indexes start at 0, so index 1 is quarter 2; the click has to override the 4 set
        // earlier.
        buttons.at(1)->click();
        dialog.OkBtn->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.GetQuarter(), 2);

    TWyborKwartFrm cancelled;
    cancelled.SetQuarter(1);
    EXPECT_EQ(RunModal(cancelled, [&] { cancelled.CancelBtn->click(); }), QDialog::Rejected);
}

// From the keyboard alone: an arrow moves on from the quarter proposed, Enter takes it.
TEST(TWyborKwartFrmTest, AnArrowMovesFromTheProposedQuarterAndEnterTakesIt) {
    TWyborKwartFrm dialog;
    dialog.SetQuarter(2);
    // One step down from quarter 2 gives 3.
    EXPECT_EQ(RunModal(dialog, [] { DownsAndEnter(1); }), QDialog::Accepted);
    EXPECT_EQ(dialog.GetQuarter(), 3);
}
