/*
 * Drives the shading dialog against the global PrintShading: the box shows the switch, cancelling
 * leaves the switch as it was, and accepting stores the box's new state.
 */
#include "shell/TCienFrm.h"

#include "RunModal.h"
#include "core/PrintSettings.h"

#include <QCheckBox>
#include <QPushButton>

TEST(TCienFrmTest, ShowsTheSwitchAndChangesItOnlyOnZapisz) {
    PrintShading = true;
    TCienFrm cancelled;
    EXPECT_EQ(cancelled.windowTitle(), QStringLiteral("Cieniowanie"));
    EXPECT_EQ(cancelled.CienBox->text(), QStringLiteral("Drukuj cieniowania"));
    RunModal(cancelled, [&] {
        EXPECT_TRUE(cancelled.CienBox->isChecked());
        cancelled.CienBox->click();
        cancelled.CancelBtn->click();
    });
    EXPECT_TRUE(PrintShading);

    TCienFrm saved;
    EXPECT_EQ(RunModal(saved,
                       [&] {
                           saved.CienBox->click();
                           QTest::keyClick(&saved, Qt::Key_Z,
                                           Qt::AltModifier); // the button clicks itself a moment later
                           EXPECT_TRUE(QTest::qWaitFor([&] { return !saved.isVisible(); }, 1000));
                       }),
              QDialog::Accepted);
    EXPECT_FALSE(PrintShading);

    // A second dialog built after the save shows the box cleared, so the stored value is what a
    // later opening reads.
    TCienFrm again;
    RunModal(again, [&] {
        EXPECT_FALSE(again.CienBox->isChecked());
        again.CancelBtn->click();
    });
    // The switch is global, so it goes back to true for whatever test runs next in this process.
    PrintShading = true;
}
