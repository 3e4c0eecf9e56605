// The font picker keeps a name that is not installed.

#include "controls/FontPicker.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

TEST(FontPickerTest, SelectsTheNameEvenWhenNotInstalled) {
    TFontPicker picker;
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    // The list starts as one entry per installed family, and this count is the base for the check
    // at the end.
    EXPECT_EQ(picker.count(), families.size());
    picker.SetFontName(families.last());
    EXPECT_EQ(picker.FontName(), families.last());

    picker.SetFontName(QStringLiteral("Krój Nieistniejący"));
    EXPECT_EQ(picker.FontName(), QStringLiteral("Krój Nieistniejący"));
    // The second call has to find the entry the first one added; appending again would make the
    // count families.size() + 2.
    picker.SetFontName(QStringLiteral("Krój Nieistniejący"));
    EXPECT_EQ(picker.count(), families.size() + 1); // added once
}
