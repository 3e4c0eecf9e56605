/*
 * Exercises the print font dialog against the globals PrintFontName and PrintFontSize, which it
 * shows on opening and writes back only when saved. Each scenario passes RunModal a callback that
 * drives the open dialog, then checks the globals once RunModal has returned. The last test
 * compares the limits of the size field with ValidPrintFontSize, so the two ranges cannot drift
 * apart.
 */
#include "shell/TFontForm.h"

#include "RunModal.h"
#include "controls/FontPicker.h"
#include "controls/SpinEditW.h"
#include "core/PrintSettings.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
class TFontFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The globals outlive a test, so without this reset a saved font or size would leak into
        // the next one.
        PrintFontName = QStringLiteral("Arial");
        PrintFontSize = 11;
    }
    // Another font than the one set.
    static void PickOther(TFontForm& dialog) {
        // Index 0 moves to 1 and any other index, -1 included, to 0, so the requested index always
        // differs from the current one.
        const int other = dialog.EdFontName->currentIndex() == 0 ? 1 : 0;
        dialog.EdFontName->setCurrentIndex(other);
    }
};
} // namespace

TEST_F(TFontFormTest, ShowsTheSettingsAndChangesThemOnlyOnZapisz) {
    TFontForm cancelled;
    EXPECT_EQ(cancelled.windowTitle(), QStringLiteral("Czcionka nadruku"));
    RunModal(cancelled, [&] {
        EXPECT_EQ(cancelled.EdFontName->FontName(), QStringLiteral("Arial"));
        EXPECT_EQ(cancelled.EdFontSize->Value(), 11);
        EXPECT_TRUE(cancelled.EdFontSize->hasFocus());
        PickOther(cancelled);
        cancelled.EdFontSize->SetValue(8);
        cancelled.CancelBtn->click();
    });
    EXPECT_EQ(PrintFontName, QStringLiteral("Arial"));
    EXPECT_EQ(PrintFontSize, 11);

    TFontForm saved;
    QString chosen;
    const int result = RunModal(saved, [&] {
        PickOther(saved);
        // The name depends on the fonts installed, so it is read here rather than hard-coded.
        chosen = saved.EdFontName->FontName();
        saved.EdFontSize->SetValue(9);
        saved.PostBtn->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_NE(chosen, QStringLiteral("Arial"));
    EXPECT_EQ(PrintFontName, chosen);
    EXPECT_EQ(PrintFontSize, 9);
}

TEST_F(TFontFormTest, TypedSizeIsKeptWithinSixToFifteen) {
    struct Case {
        const char* typed;
        int size;
    };
    // The globals are not reset between cases; each expected size differs from the one before (11,
    // 15, 6, 12, 6), so a save that did nothing would fail.
    for (const Case& c : {Case{"20", 15}, Case{"3", 6}, Case{"12", 12}, Case{"", 6}}) {
        TFontForm dialog;
        RunModal(dialog, [&] {
            auto* typed = dialog.EdFontSize->findChild<QLineEdit*>();
            // Clears the old size first, or the typed digits would not stand alone.
            typed->selectAll();
            QTest::keyClick(typed, Qt::Key_Backspace);
            QTest::keyClicks(typed, c.typed);
            // Reached by its shortcut, "&Zapisz" still takes the size as typed.
            QTest::keyClick(&dialog, Qt::Key_Z, Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 1000));
        });
        EXPECT_EQ(PrintFontSize, c.size) << c.typed;
        EXPECT_EQ(PrintFontName, QStringLiteral("Arial")) << "an untouched font stays, installed or not";
    }
}

// A size read from the settings file is printed only when the dialog offers it: a file
// edited by hand to a larger size prints in the default size, as does one too small.
TEST_F(TFontFormTest, TheSettingsFileKeepsExactlyTheSizesTheDialogOffers) {
    TFontForm dialog;
    const int low = dialog.EdFontSize->MinValue();
    const int high = dialog.EdFontSize->MaxValue();
    EXPECT_EQ(low, 6);
    EXPECT_EQ(high, 15);
    // 5 and 16 lie just outside the range and give 11, while 6 and 15 come back unchanged.
    for (const int read : {-3, 0, 5, 6, 11, 15, 16, 24, 72, 100000})
        EXPECT_EQ(ValidPrintFontSize(read), read >= low && read <= high ? read : 11) << read;
}
