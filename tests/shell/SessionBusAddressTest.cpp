/*
 * Checks when UnreachableSessionBus gives an address and when it gives none, then hands such an
 * address to QtDBus to see that connecting fails quickly.
 */
#include "shell/SessionBusAddress.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SessionBusAddressTest, AnUnreachableBusIsNamedOnlyWhereNoneCanBeFoundOrStarted) {
    QTemporaryDir withUserBus;
    // Opening for writing creates the file; an empty plain file named "bus" is enough here, with
    // nothing listening on it.
    QFile bus(withUserBus.filePath(QStringLiteral("bus")));
    ASSERT_TRUE(bus.open(QIODevice::WriteOnly));
    QTemporaryDir withoutUserBus;
    struct Case {
        const char* name;
        QString named;
        QString runtimeFolder;
        bool launcherInstalled;
        bool launcherLookedFor;
        bool unreachableNamed;
    };
    // The launcher is looked for only when neither a named bus nor a "bus" file in the runtime
    // folder exists; in the fourth row that lookup fails too, so an address is returned.
    const Case cases[] = {
        {"a bus named", QStringLiteral("unix:path=/run/user/1000/bus"), QString(), false, false, false},
        {"the user's own bus", QString(), withUserBus.path(), false, false, false},
        {"a launcher to start one", QString(), withoutUserBus.path(), true, true, false},
        {"none to be had", QString(), withoutUserBus.path(), false, true, true},
        {"none, without a runtime folder", QString(), QString(), false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList asked;
        const std::optional<QByteArray> address =
            UnreachableSessionBus(c.named, c.runtimeFolder, [&](const QString& program) {
                asked << program;
                return c.launcherInstalled;
            });
        EXPECT_EQ(address.has_value(), c.unreachableNamed);
        // Comparing the whole list also catches a repeated lookup or a different program.
        EXPECT_EQ(asked, c.launcherLookedFor ? QStringList{QStringLiteral("dbus-launch")} : QStringList{});
    }
}

// The address named fails to connect at once, without starting anything.
TEST(SessionBusAddressTest, TheUnreachableBusFailsAtOnce) {
    const std::optional<QByteArray> address =
        UnreachableSessionBus({}, {}, [](const QString&) { return false; });
    // Stops the test before the empty optional would be dereferenced below.
    ASSERT_TRUE(address);
    QElapsedTimer took;
    took.start();
    const QDBusConnection bus =
        QDBusConnection::connectToBus(QString::fromLatin1(*address), QStringLiteral("unreachable"));
    EXPECT_FALSE(bus.isConnected());
    EXPECT_LT(took.elapsed(), 1000);
    // QtDBus keeps connections by name process-wide, so the name is released here.
    QDBusConnection::disconnectFromBus(QStringLiteral("unreachable"));
}
