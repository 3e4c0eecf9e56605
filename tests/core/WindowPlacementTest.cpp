/*
 * Checks how a window's place and size survive between runs and are made fit for use. TWindow
 * saves to and loads from a QSettings store under a key named after its form, so AppName and
 * SetFormName must be set before either call. OnScreen and PossibleSize are tested apart from any
 * window, as plain calculations on points, sizes and a screen rectangle. The last tests check that
 * the settings file, and the folders made for it, give rights to their owner alone.
 */
#include "core/WindowPlacement.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class WindowPlacementTest : public ::testing::Test {
protected:
    // The native user path is moved into the temporary directory before any store is opened, as
    // QSettings takes a new path only for objects made afterwards. Each test has its own
    // directory, so no key is left over from another.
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

    // A second window object starts without the saved numbers, so what it shows after loading can
    // only come from the store.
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
        // The inner block destroys the store, which writes its changes out, before b loads. All
        // four values are set, since a key lacking one counts as absent.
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
    // Only the place is raised to 0 on loading; a negative width comes back as stored.
    EXPECT_EQ(b.Width, -5);
    window.LoadPlacement();
    EXPECT_EQ(window.Width, 100);
}

TEST_F(WindowPlacementTest, AKeyMissingAValueIsTreatedAsAbsent) {
    {
        QSettings store(QStringLiteral("Varnok"), QStringLiteral("Ewidar"));
        // The slash makes C a group, so this is the value Left under the key of window C. The load
        // then fails as a whole: Left stays 1 and does not become 5.
        store.setValue(QStringLiteral("C/Left"), 5);
    }
    window.SetFormName(QStringLiteral("C"));
    window.Left = 1;
    EXPECT_FALSE(window.LoadPlacement());
    EXPECT_EQ(window.Left, 1);
}

TEST(OnScreenTest, APlaceAndSizeReadFromAFileAreBroughtOntoTheScreen) {
    const QRect screen(0, 0, 1280, 1000);
    struct Case {
        const char* what;
        QPoint place;
        QSize size;
        QRect placed;
    };
    // The furthest place is the screen less the window: 1280 - 726 = 554 and 1000 - 450 = 550. A
    // width or height of zero or less becomes 160 or 80, and a height above the screen's is cut to
    // 1000, which forces the top from 5 to 0.
    const Case cases[] = {
        {"inside: kept", {30, 70}, {726, 450}, QRect(30, 70, 726, 450)},
        {"far up and left", {-99999, -99999}, {726, 450}, QRect(0, 0, 726, 450)},
        {"far down and right", {99999, 99999}, {726, 450}, QRect(554, 550, 726, 450)},
        {"half off to the right", {1000, 100}, {726, 450}, QRect(554, 100, 726, 450)},
        {"no size", {30, 70}, {-5, 0}, QRect(30, 70, 160, 80)},
        {"larger than the screen", {5, 5}, {-5, 2147483647}, QRect(5, 0, 160, 1000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OnScreen(c.place, c.size, screen), c.placed);
    }
    // A second screen to the left, with a panel on top.
    EXPECT_EQ(OnScreen({-3000, 0}, {800, 600}, QRect(-1920, 40, 1920, 1040)), QRect(-1920, 40, 800, 600));
}

// A size no window can have says nothing of the window: the standard size is taken whole.
TEST(OnScreenTest, ASizeNoWindowCanHaveTakesTheStandardSize) {
    const QSize standard(726, 450);
    struct Case {
        QSize stored;
        QSize taken;
    };
    // Both sides must lie between 1 and 16777215; one bad side discards the good one too, so 700
    // by 0 gives 726 by 450.
    const Case cases[] = {
        {{700, 500}, {700, 500}},
        {{1, 16777215}, {1, 16777215}},
        {{-5, 2147483647}, standard},
        {{-5, 500}, standard},
        {{700, 0}, standard},
        {{16777216, 500}, standard},
        {{700, -2147483647 - 1}, standard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored.width() << 'x' << c.stored.height());
        EXPECT_EQ(PossibleSize(c.stored, standard), c.taken);
    }
}

TEST(UserSettingsTest, TheFileAndTheFoldersMadeForItAreTheUsersOwn) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Varnok/Ewidar/Ewidar.ini"));
    MakeUserSettingsPrivate(file);
    const auto ownerOnlyFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    // The mask drops the user bits, which Qt reports for the current user beside the owner's and
    // which would break the comparison.
    const auto mask = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                      QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                      QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(file).permissions() & mask, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("Varnok/Ewidar"))).permissions() & mask, ownerOnlyFolder);
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("Varnok"))).permissions() & mask, ownerOnlyFolder);
}

TEST_F(WindowPlacementTest, ThePlacementStoreIsTheUsersOwn) {
    window.SetFormName(QStringLiteral("TNip1_4Frm"));
    window.SavePlacement();
    const QString file = QSettings(QStringLiteral("Varnok"), QStringLiteral("Ewidar")).fileName();
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(QFileInfo(file).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace
