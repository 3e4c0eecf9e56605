// Start-up of the program, its memory once started, and the search in its registers, on
// an empty database and on the office data:
//  - StartupOffice: the built program started as a new process on the office data until its
//    main window is painted on the X server (a private Xvfb; the program is then killed),
//    in turn with the same program on an empty database (StartupEmpty) and with a Qt
//    program showing an empty window (StartupQtWindow, the floor), timed the same way;
//  - MemoryAfterStartup: the program started on the office data and left idle until its
//    resident memory stops growing (what it reads after its first paint included: the
//    companies' register, the suggestion lists);
//  - RegisterSearch, RegisterSearchCold: one keystroke in the main window's search edit,
//    the grid following the row found; cold, the register is read afresh for each
//    surname and typing starts at once, the window reading on between keystrokes; both
//    through a server as well when one is named for the run (ServerBench.h).

#include "BenchSetting.h"
#include "IterationTimes.h"
#include "ProgramCopies.h"
#include "RegisterIdle.h"
#include "ServerBench.h"
#include "XDisplay.h"
#include "core/DataModule.h"
#include "shell/TMainForm.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The time between two keystrokes of a quick typist.
constexpr auto KeystrokeGap = std::chrono::milliseconds(30);

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The private X server, started once per run.
XDisplay* Display(std::string& error) {
    static std::unique_ptr<XDisplay> display = std::make_unique<XDisplay>();
    if (display->Name().isEmpty()) {
        error = display->Error().toStdString();
        return nullptr;
    }
    const ProgramCopies& programs = Programs();
    if (!programs.Error.empty()) {
        error = programs.Error;
        return nullptr;
    }
    return display.get();
}

// The program started on the private X server, killed when this ends.
class Started {
public:
    Started(const QString& program, XDisplay& display) : display_(display) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display.Name());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Bench.WorkDir + QStringLiteral("/config"));
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Start = Clock::now();
        process_.start(program, {});
        Window = display.WaitForWindow(QStringLiteral("Ewidar 3.0"), std::chrono::seconds(30));
        Mapped = Clock::now();
        if (!Window)
            throw std::runtime_error("the main window did not appear");
    }
    ~Started() {
        process_.kill();
        process_.waitForFinished();
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    // The moment the main window was first painted whole.
    Clock::time_point Painted() {
        const auto painted = display_.WaitForPaint(Window, std::chrono::seconds(10));
        if (!painted)
            throw std::runtime_error("the main window was not painted");
        return *painted;
    }
    // The process's resident memory now, in bytes; 0 when it cannot be read.
    double ResidentBytes() const {
        QFile status(QStringLiteral("/proc/%1/status").arg(process_.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024; // in kB
        return 0;
    }

    Clock::time_point Start, Mapped;
    unsigned Window = 0;

private:
    XDisplay& display_;
    QProcess process_;
};

// The processor time this thread has used, in seconds.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The program on the office data, judged against the same program on an empty database
// (StartupEmpty) and against the empty Qt window (StartupQtWindow): the three are started in
// turn, each iteration beginning with the next of them, and each start is timed on its own.
// The machine's pace drifts from one second to the next (a start varies by 10-15 % between
// runs a minute apart); taken in turn, the three meet the same.
void StartupOffice(benchmark::State& state) {
    std::string error;
    XDisplay* display = Display(error);
    if (!display) {
        state.SkipWithError(error.c_str());
        return;
    }
    const QString programs[] = {Programs().OfficeProgram, Programs().EmptyProgram,
                                QStringLiteral(EWIDAR_EMPTY_WINDOW)};
    const char* const beside[] = {nullptr, "StartupEmpty", "StartupQtWindow"};
    try {
        for (const QString& program : programs)
            Started(program, *display).Painted(); // fills the file caches; not counted
        std::vector<double> mapped;
        std::size_t first = 0;
        for (auto _ : state) {
            for (std::size_t k = 0; k < std::size(programs); ++k) {
                const std::size_t i = (first + k) % std::size(programs);
                Started started(programs[i], *display);
                const double seconds = Seconds(started.Start, started.Painted());
                if (beside[i]) {
                    RecordBeside(beside[i], seconds);
                    continue;
                }
                RecordIteration(state, seconds);
                mapped.push_back(Seconds(started.Start, started.Mapped));
            }
            first = (first + 1) % std::size(programs);
        }
        state.counters["mapped_ms"] = Median(mapped) * 1000; // the window mapped, before its paint
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// The program on the office data, left idle until its resident memory has not grown for
// a second (or 30 s have passed); the memory then, in MB (median of the starts). The time
// of an operation is the time until the memory settled.
void MemoryAfterStartup(benchmark::State& state) {
    std::string error;
    XDisplay* display = Display(error);
    if (!display) {
        state.SkipWithError(error.c_str());
        return;
    }
    try {
        std::vector<double> megabytes;
        for (auto _ : state) {
            Started started(Programs().OfficeProgram, *display);
            const auto until = started.Mapped + std::chrono::seconds(30);
            double mark = started.ResidentBytes();
            auto grew = Clock::now();
            while (Clock::now() < until && Clock::now() - grew < std::chrono::seconds(1)) {
                QThread::msleep(100);
                if (const double now = started.ResidentBytes(); now > mark + 256 * 1024) {
                    mark = now;
                    grew = Clock::now();
                }
            }
            const double bytes = started.ResidentBytes();
            if (bytes <= 0)
                throw std::runtime_error("the program's memory could not be read");
            megabytes.push_back(bytes / (1024 * 1024));
            RecordIteration(state, Seconds(started.Start, grew));
        }
        // The largest of the starts is judged: a start that took more is what the office meets.
        state.counters["MB"] = *std::max_element(megabytes.begin(), megabytes.end());
        state.counters["MB_median"] = Median(megabytes);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// Surnames spread over the whole register, typed in small letters.
QStringList Surnames(int count) {
    Query& q = DM->q;
    if (DM->trq.InTransaction())
        DM->trq.Commit();
    q.SetSQL({QStringLiteral("select NAZWISKO from PODATNIK order by NAZWISKO")});
    q.Open();
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << q.ValueAt((q.RecordCount() - 1) * i / (count - 1), 0).AsString().toLower();
    DM->trq.Commit();
    return names;
}

// Types the surnames into the main window's search edit, one keystroke per iteration,
// up to eight letters of each. Cold: the register is read afresh before each surname
// and typing starts at once; between keystrokes the window has the idle time a quick
// typist leaves it (KeystrokeGap), in which it reads on. Otherwise the rows earlier searches
// read stay, and the window has had its idle time before the first keystroke.
void Search(benchmark::State& state, bool cold) {
    if (DM->trPodatnik.InTransaction())
        DM->trPodatnik.Commit();
    DM->Podatnik.Open();
    DM->Firmy.Open();
    const QStringList names = Surnames(25);
    TMainForm form;
    form.show();
    if (!cold)
        IdleUntilRegistersRead(std::chrono::seconds(30));
    double worst = 0, worstCpu = 0;
    int name = 0, typed = 0;
    for (auto _ : state) {
        const QString& word = names[name];
        if (typed == 0) {
            form.EdSzukaj->blockSignals(true);
            form.EdSzukaj->clear();
            form.EdSzukaj->blockSignals(false);
            if (cold) {
                DM->trPodatnik.Commit();
                DM->Podatnik.Open();
            }
            // The window shows the register as it stands (at the first name, its first
            // paint) before the typing: that is not a keystroke's work.
            QApplication::processEvents();
        }
        ++typed;
        const double cpuStart = ThreadCpuSeconds();
        const auto start = Clock::now();
        form.EdSzukaj->setText(word.left(typed));
        QApplication::processEvents(); // the grid moves and repaints
        const double seconds = SecondsSince(start);
        RecordIteration(state, seconds);
        if (seconds > worst) {
            worst = seconds;
            worstCpu = ThreadCpuSeconds() - cpuStart;
        }
        if (typed == word.size() || typed == 8) {
            if (!DM->Podatnik.FieldByName(u"NAZWISKO").AsString().toLower().startsWith(word.left(typed)))
                state.SkipWithError("the search did not find the surname typed");
            typed = 0;
            name = (name + 1) % int(names.size());
        }
        if (cold) // the window's idle time until the next keystroke
            for (const auto next = Clock::now() + KeystrokeGap; Clock::now() < next;)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    state.counters["worst_ms"] = worst * 1000;
    // The processor time of that keystroke: on a busy machine the rest was a wait.
    state.counters["worst_cpu_ms"] = worstCpu * 1000;
}

void RegisterSearch(benchmark::State& state) {
    Search(state, false);
}
void RegisterSearchCold(benchmark::State& state) {
    Search(state, true);
}

} // namespace

BENCHMARK(StartupOffice)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);
BENCHMARK(MemoryAfterStartup)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);
namespace {
void Keystrokes(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(500);
}

// On the embedded engine, and through a server when one is named for the run.
[[maybe_unused]] const int registered[] = {
    AlsoOnServer("RegisterSearch", RegisterSearch, Keystrokes),
    AlsoOnServer("RegisterSearchCold", RegisterSearchCold, Keystrokes),
};
} // namespace
