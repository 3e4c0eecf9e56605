#pragma once

// Runs a dialog modally while a test acts on it from inside its event loop.

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// Calls `start` (which shows the dialog modally); once the dialog is active, `act` runs,
// which must close it. Answers the dialog's result (-1 when `act` left it open).
template <class Act, class Start> int RunModalWith(QDialog& dialog, Act act, Start start) {
    QTimer::singleShot(0, &dialog, [&dialog, act] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        act();
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            dialog.done(-1);
        }
    });
    start();
    return dialog.result();
}

template <class Act> int RunModal(QDialog& dialog, Act act) {
    return RunModalWith(dialog, act, [&dialog] { dialog.exec(); });
}

// A choice made from the keyboard alone: Down pressed `downs` times, then Enter, each on
// the widget that has the keyboard.
inline void DownsAndEnter(int downs) {
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}
