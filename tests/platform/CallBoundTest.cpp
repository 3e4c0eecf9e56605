// The watch over the calls on a server's connection, through a go-between that goes silent
// at a word: each call is bounded from its own start, however many calls its thread made
// before, and on every thread at once.

#include "platform/CallBound.h"

#include "platform/Database.h"
#include "platform/DbError.h"
#include "platform/Query.h"
#include "platform/Transaction.h"
#include "support/FreezingProxy.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// What one thread saw: its quick reads, a failure among them, and its read with the server
// silent.
struct Outcome {
    int Quick = 0;
    QString QuickFailure;
    QString SilentFailure;
    qint64 SilentMs = -1;
};

// Two threads, each on a connection of its own, read in quick calls for longer than the
// bound, none cut short; then the server goes silent, and each thread's next read is cut
// short at its own bound, told as the server not answering.
TEST(CallBoundTest, EachCallIsBoundedFromItsOwnStartOnEveryThread) {
    TestDatabase db;
    if (!db.PlaceOnServer())
        GTEST_SKIP() << TestDatabase::ServerMissing().toStdString();
    FreezingProxy proxy(3050); // the test server's own port
    ASSERT_NE(proxy.Port(), 0);
    const QString name =
        QStringLiteral("127.0.0.1/%1:%2").arg(proxy.Port()).arg(db.Path().mid(db.Path().indexOf(u':') + 1));
    std::atomic<int> quickDone{0};
    std::atomic<bool> silent{false};
    const auto reader = [&](Outcome& out) {
        Database connection;
        connection.DatabaseName = name;
        connection.UserName = db.User();
        connection.Password = db.Password();
        Transaction tr(&connection);
        Query q(&connection, &tr);
        q.SetSQL({QStringLiteral("select RDB$RELATION_ID from RDB$DATABASE")});
        try {
            connection.Connect();
            const auto until =
                std::chrono::steady_clock::now() + DatabaseAnswerBound + std::chrono::seconds(1);
            while (std::chrono::steady_clock::now() < until) {
                q.Open();
                tr.Commit();
                ++out.Quick;
            }
        } catch (const DbError& e) {
            out.QuickFailure = e.Message();
        }
        ++quickDone;
        while (!silent)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        QElapsedTimer waited;
        waited.start();
        try {
            q.Open();
        } catch (const DbError& e) {
            out.SilentFailure = e.Message();
        }
        out.SilentMs = waited.elapsed();
    };
    Outcome outcomes[2];
    std::thread first(reader, std::ref(outcomes[0])), second(reader, std::ref(outcomes[1]));
    while (quickDone < 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    proxy.Freeze();
    silent = true;
    first.join();
    second.join();
    for (const Outcome& out : outcomes) {
        EXPECT_GT(out.Quick, 0);
        EXPECT_TRUE(out.QuickFailure.isEmpty()) << out.QuickFailure.toStdString();
        EXPECT_TRUE(out.SilentFailure.startsWith(QStringLiteral("Serwer baz danych Firebird nie odpowiada.")))
            << out.SilentFailure.toStdString();
        EXPECT_GE(out.SilentMs, 1000 * DatabaseAnswerBound.count() - 500);
        EXPECT_LT(out.SilentMs, 1000 * DatabaseAnswerBound.count() + 3000);
    }
}

} // namespace
