#include "CallBound.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <ibase.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The activities of this thread, the outermost first.
thread_local std::vector<QString> activities;

using Clock = std::chrono::steady_clock;

std::int64_t Now() {
    return Clock::now().time_since_epoch().count();
}

constexpr std::int64_t BoundTicks = std::chrono::duration_cast<Clock::duration>(DatabaseAnswerBound).count();

// Where one call is watched while it waits: a slot of the thread making it, one for each
// call nested in another, kept by the thread for its life and taken by a later thread
// after it. A call costs its thread a read of the clock and three atomic operations on
// its own slot: the watch's thread is never woken, no lock taken and nothing allocated.
//
// The slot's state is the number of its latest call (counted in steps of NextCall) with
// three flags. Only the slot's thread begins and ends calls; an abort claims the call by
// its number and state, so a call that ended meanwhile, or is claimed already, is left
// alone, and the call's end waits until the abort that claimed it is over: the connection
// is not let go under it.
constexpr std::uint64_t Waiting = 1; // the call is under way
constexpr std::uint64_t Claimed = 2; // an abort took the call (Aborted)
constexpr std::uint64_t Done = 4;    // that abort is over
constexpr std::uint64_t NextCall = 8;

struct Slot {
    std::atomic<std::uint64_t> State{0};
    // The call's connection and the clock's ticks at its start, written before its state.
    std::atomic<Firebird::IAttachment*> Attachment{nullptr};
    std::atomic<std::int64_t> Since{0};
    bool Taken = true; // by a living thread; under `taking`
    Slot* Next = nullptr;
};

// Every slot ever made, the newest first, never freed: the watch and an abort of every
// call read them without a lock, as threads come and go.
std::atomic<Slot*> allSlots{nullptr};
std::mutex taking;
// The program is ending: every call is aborted, the later ones as they begin.
std::atomic<bool> ending{false};

Slot* Take() {
    const std::lock_guard lock(taking);
    for (Slot* slot = allSlots.load(); slot; slot = slot->Next)
        if (!slot->Taken) {
            slot->Taken = true;
            return slot;
        }
    auto* slot = new Slot;
    slot->Next = allSlots.load();
    allSlots.store(slot);
    return slot;
}

// The slots of this thread by the depth of the call, given back when it ends.
struct ThreadSlots {
    std::vector<Slot*> ByDepth;
    std::size_t Depth = 0;

    ThreadSlots() = default;
    ThreadSlots(const ThreadSlots&) = delete;
    ThreadSlots& operator=(const ThreadSlots&) = delete;
    ~ThreadSlots() {
        const std::lock_guard lock(taking);
        for (Slot* slot : ByDepth)
            slot->Taken = false;
    }
};
thread_local ThreadSlots threadSlots;

// Aborts the call of `slot` seen in the state `seen` (waiting, not claimed), unless it has
// ended or been claimed since. The client closes the connection under the waiting call,
// which then fails at once; the server, finding it closed, rolls its open transactions back.
void Abort(Slot& slot, std::uint64_t seen) {
    if (!slot.State.compare_exchange_strong(seen, seen | Claimed))
        return;
    Firebird::IStatus* status = fbapi::Master()->getStatus();
    Firebird::CheckStatusWrapper wrapper(status);
    slot.Attachment.load()->cancelOperation(&wrapper, fb_cancel_abort);
    status->dispose();
    slot.State.fetch_or(Done);
    slot.State.notify_all();
}

// Every call waiting now in its slot: `act(slot, state)`.
template <typename Act> void EachWaiting(Act&& act) {
    for (Slot* slot = allSlots.load(); slot; slot = slot->Next)
        if (const std::uint64_t seen = slot->State.load(); (seen & (Waiting | Claimed)) == Waiting)
            act(*slot, seen);
}

// The watch's thread, for the program's life: it aborts every call waiting past its bound
// and then sleeps until the earliest bound of a call still waiting. A call begun while it
// sleeps ends its bound no earlier than one bound after the look, so it sleeps at most that.
[[noreturn]] void Watch() {
    for (;;) {
        const std::int64_t now = Now();
        std::int64_t next = now + BoundTicks;
        EachWaiting([&](Slot& slot, std::uint64_t seen) {
            // A start written for a later call than `seen` is later still: its bound is not
            // over, and the abort of `seen` would find that call ended anyway.
            const std::int64_t until = slot.Since.load() + BoundTicks;
            if (until <= now)
                Abort(slot, seen);
            else
                next = std::min(next, until);
        });
        std::this_thread::sleep_until(Clock::time_point(Clock::duration(next)));
    }
}

Slot* Begin(Firebird::IAttachment* attachment) {
    static const bool watching = [] {
        std::thread(Watch).detach();
        return true;
    }();
    (void)watching;
    ThreadSlots& mine = threadSlots;
    if (mine.Depth == mine.ByDepth.size())
        mine.ByDepth.push_back(Take());
    Slot& slot = *mine.ByDepth[mine.Depth++];
    slot.Attachment.store(attachment, std::memory_order_release);
    slot.Since.store(Now(), std::memory_order_release);
    const std::uint64_t call =
        ((slot.State.load(std::memory_order_relaxed) & ~(NextCall - 1)) + NextCall) | Waiting;
    // Stored before `ending` is read, as AbortAll sets it before looking at the slots: one
    // of the two sees the other.
    slot.State.store(call);
    if (ending.load())
        Abort(slot, call);
    return &slot;
}

// Waits while an abort that claimed the call is under way.
void End(Slot& slot) {
    std::uint64_t seen = slot.State.load(std::memory_order_relaxed);
    const std::uint64_t number = seen & ~(NextCall - 1);
    seen = number | Waiting;
    if (!slot.State.compare_exchange_strong(seen, number)) {
        while (!(seen & Done)) {
            slot.State.wait(seen);
            seen = slot.State.load();
        }
        slot.State.store(number);
    }
    --threadSlots.Depth;
}

void AbortAll() {
    ending.store(true);
    EachWaiting(Abort);
}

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
        entry_ = Begin(attachment);
}

WatchedCall::~WatchedCall() {
    if (entry_)
        End(*static_cast<Slot*>(entry_));
}

bool WatchedCall::Aborted() const {
    return entry_ && (static_cast<const Slot*>(entry_)->State.load() & Claimed);
}

void AbortDatabaseCalls() {
    AbortAll();
}

bool DatabaseCallsAborted() {
    return ending.load();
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
