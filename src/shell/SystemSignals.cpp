#include "SystemSignals.h"

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

// The pipe's write end for the handler; -1 while no object is installed.
std::atomic<int> writeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads it without locks");
// The write end of the pipe OnArrival's thread waits on; -1 while there is none.
std::atomic<int> arrivalEnd{-1};

extern "C" void WriteSignalByte(int number) {
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full pipe drops the byte (the write end does not block): signals already waiting
    // are handled anyway.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd.load(), &byte, 1);
    if (const int arrival = arrivalEnd.load(); arrival != -1) {
        [[maybe_unused]] const ssize_t told = ::write(arrival, &byte, 1);
    }
    errno = savedErrno;
}

sigset_t HandledSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int number : SystemSignals::Handled)
        sigaddset(&set, number);
    return set;
}

void MaskHandled(int how) {
    const sigset_t set = HandledSet();
    ::pthread_sigmask(how, &set, nullptr);
}

// Ends the process as the signal's default action does: its handler set back to the
// default, and the signal raised again in the calling thread, let through there.
[[noreturn]] void EndByDefault(int number) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(number, &action, nullptr);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, number);
    ::pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    ::raise(number);
    ::_exit(128 + number);
}

} // namespace

void SystemSignals::HoldUntilInstalled() {
    MaskHandled(SIG_BLOCK);
}

void SystemSignals::Release() {
    MaskHandled(SIG_UNBLOCK);
}

void SystemSignals::EndAtOnceUntilInstalled() {
    HoldUntilInstalled();
    // Held back in every thread started from here on, a signal sent to the process waits
    // for this one. It stays for the program's life: a signal it takes while an object is
    // installed goes the way of the handler's.
    std::thread([] {
        const sigset_t set = HandledSet();
        for (;;) {
            int number = 0;
            if (::sigwait(&set, &number) != 0)
                continue;
            if (writeEnd.load() != -1)
                WriteSignalByte(number);
            else
                EndByDefault(number);
        }
    }).detach();
}

void SystemSignals::OnArrival(std::function<void()> atOnce) {
    std::array<int, 2> ends{-1, -1};
    if (arrivalEnd.load() != -1 || ::pipe2(ends.data(), O_CLOEXEC) != 0)
        return;
    // The handler's end never blocks: a byte that finds the pipe full has nothing to add.
    ::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK);
    std::thread([readEnd = ends[0], atOnce = std::move(atOnce)] {
        unsigned char byte = 0;
        while (::read(readEnd, &byte, 1) < 0 && errno == EINTR) {
        }
        atOnce();
    }).detach();
    arrivalEnd.store(ends[1]);
}

SystemSignals::SystemSignals(std::function<void(int)> received, QObject* parent)
    : QObject(parent), received_(std::move(received)) {
    // A signal held back meanwhile is delivered as this returns: to our handler when
    // installed, else to the one before, as it would have been.
    struct Released {
        ~Released() { Release(); }
    } released;
    if (writeEnd.load() != -1 || ::pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    writeEnd.store(pipe_[1]);
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SystemSignals::ReadPipe);

    struct sigaction action {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Handled.size(); ++i)
        ::sigaction(Handled[i], &action, &previous_[i]);
}

SystemSignals::~SystemSignals() {
    if (!Installed())
        return;
    for (std::size_t i = 0; i < Handled.size(); ++i)
        ::sigaction(Handled[i], &previous_[i], nullptr);
    delete notifier_;
    writeEnd.store(-1);
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void SystemSignals::ReadPipe() {
    unsigned char bytes[16];
    ssize_t count = 0;
    while ((count = ::read(pipe_[0], bytes, sizeof bytes)) > 0)
        for (ssize_t i = 0; i < count; ++i)
            received_(bytes[i]);
}
