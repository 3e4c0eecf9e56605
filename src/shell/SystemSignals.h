#pragma once

// The ends the system asks for: SIGTERM (shutdown, `kill`), SIGINT (Ctrl+C in a
// terminal) and SIGHUP (logout, the terminal gone). A signal handler may do next to
// nothing, so ours only writes the signal's number as one byte into a pipe; the pipe's
// read end is watched by the event loop, which then hands the signal to the program's
// own routine in the ordinary way, where it may close windows and end the run.
//
// The handlers replace whatever was installed before (the database client library
// installs its own on the first connection, so this object is made after connecting)
// and the previous ones are put back when it is destroyed. One object at a time.
//
// Until then the signals can be held back (HoldUntilInstalled, before the first thread
// is started): a signal sent while the program starts, when the client library's handler
// would catch it and carry on, waits and reaches ours once they are installed. The program
// itself is ended at once by one sent before then (EndAtOnceUntilInstalled): the first
// attach may wait some seconds for a server, and nothing has been typed yet.

#include <QObject>
#include <array>
#include <csignal>
#include <functional>

class QSocketNotifier;

// A plain QObject (no signals of its own): the parent of its socket notifier.
class SystemSignals : public QObject {
public:
    // The signals handled.
    static constexpr std::array<int, 3> Handled{SIGTERM, SIGINT, SIGHUP};

    // Installs the handlers; `received` runs in the event loop for each signal caught.
    explicit SystemSignals(std::function<void(int number)> received, QObject* parent = nullptr);
    // Puts the previous handlers back.
    ~SystemSignals() override;

    // Holds the handled signals back in the calling thread and the threads it starts
    // afterwards. The constructor lets them through again on its thread (installed or
    // not), as does Release, where no object will be made.
    static void HoldUntilInstalled();
    static void Release();
    // Holds them back as HoldUntilInstalled does, and a thread of its own waits for them: one
    // sent before an object is installed ends the process at once, as the signal's own
    // default does (the client library's handlers never see it); one sent while an object
    // is installed is handed to it like any other.
    static void EndAtOnceUntilInstalled();
    // Runs `atOnce` once, on a thread of its own, as soon as the first signal reaches an
    // installed object: while the event loop may still be held (by a call that waits for a
    // database server), that call can be ended and the end of the process bounded. One
    // routine for the program's life; a later one is ignored.
    static void OnArrival(std::function<void()> atOnce);
    SystemSignals(const SystemSignals&) = delete;
    SystemSignals& operator=(const SystemSignals&) = delete;

    // False when the pipe could not be made; the handlers are then left as they were.
    bool Installed() const { return notifier_ != nullptr; }

private:
    void ReadPipe();

    std::function<void(int)> received_;
    std::array<int, 2> pipe_{-1, -1};
    std::array<struct sigaction, Handled.size()> previous_{};
    QSocketNotifier* notifier_ = nullptr;
};
