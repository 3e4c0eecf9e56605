#pragma once

// Every call of the client library on a server's connection waits for the server's answer
// a bounded time. The library itself waits for as long as the connection stays open: a
// server that stops answering (its machine frozen, the network cut without a reset) would
// hold the calling thread, and with it the windows, until it answers again. A thread of our
// own watches the calls: one still waiting after the bound has its connection aborted (the
// client closes it; the server rolls the connection's open transactions back), fails as the
// server not answering, with what the program was doing, and the connection is attached
// again at the next action. The same thread aborts every call at once when the program is
// told to end.

#include "DbError.h"
#include "FbApi.h"

#include <QString>
#include <chrono>
#include <utility>

namespace Firebird {
class IAttachment;
}
class Database;

// How long a call waits for its server, as the first attach waits for the server's answer.
inline constexpr std::chrono::seconds DatabaseAnswerBound{5};

// What the program is doing on this thread while it lives ("zapis deklaracji"), told when
// the server stops answering; the outermost one is told where they nest.
class DbActivity {
public:
    explicit DbActivity(const QString& what) { Enter(what); }
    ~DbActivity() { Leave(); }
    DbActivity(const DbActivity&) = delete;
    DbActivity& operator=(const DbActivity&) = delete;

    // The same for an activity that spans an object's life: each Enter is ended by one Leave.
    static void Enter(const QString& what);
    static void Leave();
    // The outermost activity of this thread, else `call` (what the call itself does).
    static QString Current(const char* call);
};

// The attachment of `database` whose calls are watched: its connection to a server; none
// for a local database (the embedded engine works in this process) or while not attached.
// Never attaches.
Firebird::IAttachment* WatchedAttachment(const Database* database);

// True when a local database could not be opened because another process kept the lock on
// its folder, which a program opening the file holds for a moment, past DatabaseAnswerBound;
// the error's text names the folder.
bool FolderLockedElsewhere(const DbError& error);

// One call watched while it lives: on a server's connection (`attachment`; none for a
// local database, which the embedded engine opens in this process) it is aborted once it
// has waited DatabaseAnswerBound, or at once when the program is ending.
class WatchedCall {
public:
    explicit WatchedCall(Firebird::IAttachment* attachment);
    ~WatchedCall();
    WatchedCall(const WatchedCall&) = delete;
    WatchedCall& operator=(const WatchedCall&) = delete;
    // Whether the watch aborted the call (its failure is then the server's silence).
    bool Aborted() const;

private:
    void* entry_ = nullptr;
};

// Every call waiting now on a server is aborted, and every later one as it begins, as is
// every attach: the program is ending. Called from any thread, not from a signal handler.
void AbortDatabaseCalls();
bool DatabaseCallsAborted();

// The server's silence said in Polish with what was being done, the engine's codes kept
// (the connection counts as lost, and the code isc_unavailable is added).
DbError NotAnswering(const DbError& failure, const QString& what);

// Runs `run` (calls of the client library on `attachment`, each through fbapi::Check)
// watched; `what` names what the calls do, told where no activity says more.
template <typename Run> auto Bounded(Firebird::IAttachment* attachment, const char* what, Run&& run) {
    const WatchedCall watched(attachment);
    try {
        return std::forward<Run>(run)();
    } catch (const DbError& e) {
        if (watched.Aborted())
            throw NotAnswering(e, DbActivity::Current(what));
        throw;
    }
}

// fbapi::Check of one call on `attachment`, watched.
template <typename Call> auto BoundedCheck(Firebird::IAttachment* attachment, const char* what, Call&& call) {
    return Bounded(attachment, what, [&] { return fbapi::Check(std::forward<Call>(call)); });
}
