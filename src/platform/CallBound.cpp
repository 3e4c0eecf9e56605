#include "CallBound.h"

#include <algorithm>
#include <condition_variable>
#include <ibase.h>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The activities of this thread, the outermost first.
thread_local std::vector<QString> activities;

// A call being watched: its connection and when it has waited too long.
struct Watched {
    Firebird::IAttachment* Attachment;
    std::chrono::steady_clock::time_point Until;
    bool Aborted = false;
};

// The calls being watched and the thread that aborts those that wait too long. Made at the
// first call on a server and never destroyed: its thread runs for the program's life.
class Watch {
public:
    static Watch& Instance() {
        static Watch* const watch = new Watch;
        return *watch;
    }

    Watched* Begin(Firebird::IAttachment* attachment) {
        const std::lock_guard lock(mutex_);
        // The watch waits for the earliest end of a bound, which a later call's never is: it
        // is woken only from a wait with no call left to watch.
        const bool idle =
            std::none_of(calls_.begin(), calls_.end(), [](const Watched& c) { return !c.Aborted; });
        Watched& call =
            calls_.emplace_back(Watched{attachment, std::chrono::steady_clock::now() + DatabaseAnswerBound});
        if (ending_)
            Abort(call);
        else if (idle)
            changed_.notify_one();
        return &call;
    }

    // Waits while the watch's thread aborts the call: the connection is not let go under it.
    void End(Watched* call) {
        const std::lock_guard lock(mutex_);
        calls_.remove_if([call](const Watched& c) { return &c == call; });
    }

    bool Aborted(const Watched* call) {
        const std::lock_guard lock(mutex_);
        return call->Aborted;
    }

    void AbortAll() {
        const std::lock_guard lock(mutex_);
        ending_ = true;
        for (Watched& call : calls_)
            if (!call.Aborted)
                Abort(call);
    }

    bool Ending() {
        const std::lock_guard lock(mutex_);
        return ending_;
    }

private:
    Watch() {
        std::thread([this] { Run(); }).detach();
    }

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            const auto now = std::chrono::steady_clock::now();
            auto next = now + std::chrono::hours(1);
            for (Watched& call : calls_) {
                if (call.Aborted)
                    continue;
                if (call.Until <= now)
                    Abort(call);
                else
                    next = std::min(next, call.Until);
            }
            changed_.wait_until(lock, next);
        }
    }

    // The client closes the connection under the waiting call, which then fails at once;
    // the server, finding it closed, rolls its open transactions back.
    static void Abort(Watched& call) {
        call.Aborted = true;
        Firebird::IStatus* status = fbapi::Master()->getStatus();
        Firebird::CheckStatusWrapper wrapper(status);
        call.Attachment->cancelOperation(&wrapper, fb_cancel_abort);
        status->dispose();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::list<Watched> calls_;
    bool ending_ = false;
};

} // namespace

void DbActivity::Enter(const QString& what) {
    activities.push_back(what);
}

void DbActivity::Leave() {
    if (!activities.empty())
        activities.pop_back();
}

QString DbActivity::Current(const char* call) {
    return activities.empty() ? QString::fromUtf8(call) : activities.front();
}

WatchedCall::WatchedCall(Firebird::IAttachment* attachment) {
    if (attachment)
        entry_ = Watch::Instance().Begin(attachment);
}

WatchedCall::~WatchedCall() {
    if (entry_)
        Watch::Instance().End(static_cast<Watched*>(entry_));
}

bool WatchedCall::Aborted() const {
    return entry_ && Watch::Instance().Aborted(static_cast<const Watched*>(entry_));
}

void AbortDatabaseCalls() {
    Watch::Instance().AbortAll();
}

bool DatabaseCallsAborted() {
    return Watch::Instance().Ending();
}

DbError NotAnswering(const DbError& failure, const QString& what) {
    std::vector<std::intptr_t> codes = failure.Codes();
    if (!fbapi::IsConnectionLost(failure)) {
        codes.push_back(isc_network_error);
        fbapi::CountLostConnection();
    }
    codes.push_back(isc_unavailable);
    QString doing = what;
    if (!doing.isEmpty())
        doing[0] = doing[0].toUpper();
    const QString text =
        QStringLiteral("Serwer baz danych Firebird nie odpowiada.\r%1 przerwano po %2 sekundach oczekiwania. "
                       "Niedokończone zmiany nie zostały zapisane, a dane w otwartych oknach pozostały - "
                       "spróbuj ponownie, gdy serwer będzie dostępny.")
            .arg(doing)
            .arg(DatabaseAnswerBound.count());
    return DbError(text, std::move(codes), failure.Detail(), failure.SystemErrors());
}
