// The ends the system asks for (SIGTERM, SIGINT, SIGHUP): brought into the event loop,
// and ending a running program as "Zakończ" does, without its question.

#include "shell/SystemSignals.h"

#include "ShellFixture.h"
#include "platform/CallBound.h"
#include "platform/IniFile.h"
#include "platform/MessageBoxPrompt.h"
#include "support/DirectSql.h"
#include "support/FreezingProxy.h"
#include "support/ProgramCopy.h"
#include "support/SilentServer.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <sys/types.h>
#include <thread>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t strangerCaught = 0;
extern "C" void StrangerHandler(int number) {
    strangerCaught = number;
}

using Handler = void (*)(int);

Handler CurrentHandler(int number) {
    struct sigaction now {};
    sigaction(number, nullptr, &now);
    return now.sa_handler;
}

// A handler of another library's in place before ours, as the database client's is.
class StrangerInstalled {
public:
    explicit StrangerInstalled(int number) : signal_(number) {
        struct sigaction action {};
        action.sa_handler = StrangerHandler;
        sigemptyset(&action.sa_mask);
        sigaction(signal_, &action, &previous_);
    }
    ~StrangerInstalled() { sigaction(signal_, &previous_, nullptr); }

private:
    int signal_;
    struct sigaction previous_ {};
};

TEST(SystemSignalsTest, EachSignalReachesTheEventLoopInPlaceOfTheHandlerBefore) {
    for (const int number : SystemSignals::Handled) {
        SCOPED_TRACE(number);
        const StrangerInstalled stranger(number);
        strangerCaught = 0;
        std::vector<int> received;
        {
            SystemSignals handlers([&](int caught) { received.push_back(caught); });
            ASSERT_TRUE(handlers.Installed());
            ASSERT_EQ(std::raise(number), 0);
            ASSERT_EQ(std::raise(number), 0);
            // Nothing runs inside the handler: the routine waits for the event loop.
            EXPECT_TRUE(received.empty());
            QElapsedTimer waited;
            waited.start();
            while (received.size() < 2 && waited.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            EXPECT_EQ(received, (std::vector<int>{number, number}));
            EXPECT_EQ(strangerCaught, 0);
        }
        // Destroyed: the handler before is back.
        EXPECT_EQ(CurrentHandler(number), &StrangerHandler);
        ASSERT_EQ(std::raise(number), 0);
        EXPECT_EQ(strangerCaught, number);
    }
}

// Sent while the program starts, before its handlers are in place and while another
// library's handler is: held back, then caught by ours once they are installed.
TEST(SystemSignalsTest, ASignalHeldBackAtTheStartReachesTheEventLoopOnceInstalled) {
    for (const int number : SystemSignals::Handled) {
        SCOPED_TRACE(number);
        const StrangerInstalled stranger(number);
        strangerCaught = 0;
        std::vector<int> received;
        SystemSignals::HoldUntilInstalled();
        ASSERT_EQ(std::raise(number), 0);
        EXPECT_EQ(strangerCaught, 0);
        {
            SystemSignals handlers([&](int caught) { received.push_back(caught); });
            ASSERT_TRUE(handlers.Installed());
            QElapsedTimer waited;
            waited.start();
            while (received.empty() && waited.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        EXPECT_EQ(received, std::vector<int>{number});
        EXPECT_EQ(strangerCaught, 0);
        // Let through again: the next one reaches the handler in place.
        ASSERT_EQ(std::raise(number), 0);
        EXPECT_EQ(strangerCaught, number);
    }
}

TEST(SystemSignalsTest, OnlyOneObjectInstallsTheHandlers) {
    SystemSignals first([](int) {});
    ASSERT_TRUE(first.Installed());
    const auto ours = CurrentHandler(SIGTERM);
    {
        SystemSignals second([](int) {});
        EXPECT_FALSE(second.Installed());
    }
    // The second one, not installed, leaves the first one's handlers alone.
    EXPECT_EQ(CurrentHandler(SIGTERM), ours);
}

class EndedBySystemTest : public ShellFixture {
protected:
    void TearDown() override {
        StartLoopsAfresh(); // for the tests that follow
        ShellFixture::TearDown();
    }

    // A signal's end ends every event loop, also those started after it, as a program's
    // end does: one pass of the application's own loop starts afresh.
    static void StartLoopsAfresh() {
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

TEST_F(EndedBySystemTest, ASignalEndsTheRunningProgramWithoutAQuestionAndItsSettingsWritten) {
    struct Case {
        const char* name;
        int number;
        bool modalWindowOpen;
    };
    const Case cases[] = {
        {"SIGTERM", SIGTERM, false},
        {"SIGHUP", SIGHUP, false},
        {"SIGINT with the about box open", SIGINT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(TMainForm::SettingsPath());
        prompt.Clear();
        const int number = c.number;
        QTimer::singleShot(0, [&] {
            if (!c.modalWindowOpen) {
                std::raise(number);
                return;
            }
            QTimer::singleShot(0, [number] { std::raise(number); });
            MainForm->Oprogramie1Click();
        });
        // A program the signal did not end would otherwise hang the test.
        bool hung = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            hung = true;
            QCoreApplication::exit(2);
        });
        guard.start(10000);

        EXPECT_EQ(RunApplication(settingsFile), 0);
        EXPECT_FALSE(hung);
        EXPECT_EQ(DM, nullptr);
        EXPECT_EQ(MainForm, nullptr);
        EXPECT_TRUE(prompt.Messages().empty());
        const IniFile ini(TMainForm::SettingsPath());
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Width"), 0), 726);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Form"), QStringLiteral("Height"), 0), 450);
    }
}

// The start-up failure message is a real message box (a message loop of its own) after an
// attach that failed: each signal still ends the program while the box is open.
TEST_F(EndedBySystemTest, ASignalEndsTheProgramWhileTheStartFailureMessageIsOpen) {
    WriteFile(settingsFile, "[Baza]\nPlik=/nie/ma/takiej/BAZY.FDB\n");
    MessageBoxPrompt boxes;
    const ScopedPrompt real(boxes);
    for (const int number : SystemSignals::Handled) {
        SCOPED_TRACE(number);
        StartLoopsAfresh(); // after the run before
        bool boxShown = false;
        // The signal is sent once the box is up, as a user's `kill` would be.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) == nullptr)
                return;
            poll.stop();
            boxShown = true;
            std::raise(number);
        });
        poll.start(20);
        bool hung = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            hung = true;
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        guard.start(10000);

        EXPECT_EQ(RunApplication(settingsFile), 1);
        EXPECT_TRUE(boxShown);
        EXPECT_FALSE(hung);
        EXPECT_EQ(DM, nullptr);
    }
}

// The program itself, started against a server that takes the connection and never
// answers: each signal ends it at once while its first attach waits, well before that wait
// is over, as the signal's own default does.
TEST(SystemSignalsTest, ASignalEndsTheProgramAtOnceWhileItWaitsForASilentServer) {
#ifndef EWIDAR_PROGRAM
    GTEST_SKIP() << "the program is not built";
#else
    const SilentServer silent;
    ASSERT_NE(silent.Port(), 0);
    const ProgramCopy copy(QStringLiteral(EWIDAR_PROGRAM),
                           QStringLiteral("[Baza]\nPlik=127.0.0.1/%1:/dane/EWIDAR.FDB\nUzytkownik=SYSDBA\n")
                               .arg(silent.Port())
                               .toUtf8());
    for (const int number : SystemSignals::Handled) {
        SCOPED_TRACE(number);
        const int before = silent.Taken();
        const auto run = copy.Start();
        QElapsedTimer waited;
        waited.start();
        while (silent.Taken() == before && waited.elapsed() < 60000 && run->state() == QProcess::Running)
            run->waitForFinished(20);
        ASSERT_GT(silent.Taken(), before) << "the program never reached the server";
        ::kill(static_cast<pid_t>(run->processId()), number);
        // Ended by the signal, not by the failed attach's message once the wait is over.
        EXPECT_TRUE(run->waitForFinished(4000));
        EXPECT_EQ(run->exitStatus(), QProcess::CrashExit);
        ProgramCopy::Kill(*run);
    }
#endif
}

// The program itself on a database server that goes silent under it (its machine frozen, the
// network cut): SIGTERM still ends it within 2 seconds, where ending its transactions and its
// connection would wait for the server.
TEST(SystemSignalsTest, ASignalEndsTheProgramWithinTwoSecondsWhenItsServerHasGoneSilent) {
#ifndef EWIDAR_PROGRAM
    GTEST_SKIP() << "the program is not built";
#else
    TestDatabase db;
    if (!db.PlaceOnServer())
        GTEST_SKIP() << TestDatabase::ServerMissing().toStdString();
    FreezingProxy proxy(3050); // the test server's own port
    ASSERT_NE(proxy.Port(), 0);
    const QString file = db.Path().mid(db.Path().indexOf(u':') + 1);
    const ProgramCopy copy(QStringLiteral(EWIDAR_PROGRAM),
                           QStringLiteral("[Baza]\nPlik=127.0.0.1/%1:%2\nUzytkownik=%3\nHaslo=%4\n")
                               .arg(proxy.Port())
                               .arg(file, db.User(), db.Password())
                               .toUtf8());
    const auto run = copy.Start();
    // Started once the registers are read: the talk with the server over for a while.
    QElapsedTimer waited, still;
    waited.start();
    still.start();
    for (long passed = 0; waited.elapsed() < 60000 && run->state() == QProcess::Running;) {
        run->waitForFinished(50);
        if (proxy.Passed() != passed) {
            passed = proxy.Passed();
            still.restart();
        } else if (passed > 0 && still.elapsed() > 1500)
            break;
    }
    ASSERT_EQ(run->state(), QProcess::Running) << run->readAllStandardError().toStdString();
    ASSERT_GT(proxy.Passed(), 0) << "the program never reached the server";
    proxy.Freeze();
    QElapsedTimer ending;
    ending.start();
    ::kill(static_cast<pid_t>(run->processId()), SIGTERM);
    EXPECT_TRUE(run->waitForFinished(9000));
    EXPECT_LT(ending.elapsed(), 2000);
    ProgramCopy::Kill(*run);
#endif
}

// Run in a process of its own (the calls of a process stay aborted once it is ending): a
// register refresh waits for a silent server when SIGTERM comes, as the program's own
// routine for a signal's arrival has it; the call ends at once, well before its own bound.
[[noreturn]] void RefreshCutBySignal(const TestDatabase& db) {
    FreezingProxy proxy(3050); // the test server's own port
    TDM dm;
    DM = &dm;
    dm.Connect(
        QStringLiteral("127.0.0.1/%1:%2").arg(proxy.Port()).arg(db.Path().mid(db.Path().indexOf(u':') + 1)),
        db.User(), db.Password());
    Exec(QStringLiteral("insert into PODATNIK (PODATID, NAZWISKO, IMIE1) values (1, 'Adamska', 'Ewa')"));
    dm.Podatnik.Open();
    SystemSignals::OnArrival([] { AbortDatabaseCalls(); });
    const SystemSignals handlers([](int) {});
    proxy.Freeze();
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(::getpid(), SIGTERM);
    }).detach();
    QElapsedTimer waited;
    waited.start();
    bool refused = false;
    try {
        dm.Podatnik.RefreshRow();
    } catch (const DbError&) {
        refused = true;
    }
    std::fprintf(stderr, "refused %d after %lld ms\n", refused ? 1 : 0,
                 static_cast<long long>(waited.elapsed()));
    std::_Exit(refused && waited.elapsed() < 1500 ? 0 : 1);
}

TEST(SystemSignalsTest, ASignalEndsACallWaitingForASilentServerAtOnce) {
    TestDatabase db;
    if (!db.PlaceOnServer())
        GTEST_SKIP() << TestDatabase::ServerMissing().toStdString();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RefreshCutBySignal(db), ::testing::ExitedWithCode(0), "refused 1");
}

} // namespace
