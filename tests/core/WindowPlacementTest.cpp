#include "core/WindowPlacement.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class WindowPlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        window.AppName = QStringLiteral("Ewidar");
    }
    QTemporaryDir dir;
    TWindow window;
};

TEST_F(WindowPlacementTest, AWindowWithoutAKeyKeepsItsPlacementUntilSaved) {
    window.SetFormName(QStringLiteral("TNip1_4Frm"));
    window.Left = 11;
    EXPECT_FALSE(window.LoadPlacement());
    EXPECT_EQ(window.Left, 11);

    window.SetLeft(-20); // partly off the screen to the left
    window.SetTop(-1);
    window.SetWidth(640);
    window.SetHeight(480);
    EXPECT_EQ(window.Left, 0);
    EXPECT_EQ(window.Top, 0);
    window.SavePlacement();

    TWindow other;
    other.AppName = QStringLiteral("Ewidar");
    other.SetFormName(QStringLiteral("TNip1_4Frm"));
    ASSERT_TRUE(other.LoadPlacement());
    EXPECT_EQ(other.Left, 0);
    EXPECT_EQ(other.Width, 640);
    EXPECT_EQ(other.Height, 480);
}

TEST_F(WindowPlacementTest, EachWindowHasItsOwnKeyAndNegativeStoredValuesReadAsZero) {
    window.SetFormName(QStringLiteral("A"));
    window.SetWidth(100);
    window.SavePlacement();
    {
        QSettings store(QStringLiteral("Varnok"), QStringLiteral("Ewidar"));
        store.beginGroup(QStringLiteral("B"));
        for (const char* key : {"Left", "Top", "Width", "Height"})
            store.setValue(QLatin1String(key), -5);
    }
    TWindow b;
    b.AppName = QStringLiteral("Ewidar");
    b.SetFormName(QStringLiteral("B"));
    ASSERT_TRUE(b.LoadPlacement());
    EXPECT_EQ(b.Left, 0);
    EXPECT_EQ(b.Top, 0);
    EXPECT_EQ(b.Width, -5);
    window.LoadPlacement();
    EXPECT_EQ(window.Width, 100);
}

TEST_F(WindowPlacementTest, AKeyMissingAValueIsTreatedAsAbsent) {
    {
        QSettings store(QStringLiteral("Varnok"), QStringLiteral("Ewidar"));
        store.setValue(QStringLiteral("C/Left"), 5);
    }
    window.SetFormName(QStringLiteral("C"));
    window.Left = 1;
    EXPECT_FALSE(window.LoadPlacement());
    EXPECT_EQ(window.Left, 1);
}

} // namespace
