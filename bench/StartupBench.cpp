// Start-up of the program and the search in its registers, on an empty database and on
// the office data:
//  - StartupEmpty, StartupOffice: the built program started as a new process until the
//    X server maps its main window (a private Xvfb; the program is then killed);
//  - RegisterSearch, RegisterSearchCold: one keystroke in the main window's search edit,
//    the grid following the row found; cold, the register is read afresh for each
//    surname and typing starts at once.

#include "BenchSetting.h"
#include "XDisplay.h"
#include "core/DataModule.h"
#include "shell/TMainForm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// A folder holding a copy of the program and its settings file naming `database`.
QString ProgramBeside(const QString& folder, const QString& database) {
    QDir().mkpath(folder);
    const QString program = folder + QStringLiteral("/ewidar");
    if (!QFile::exists(program) && !QFile::copy(QStringLiteral(EWIDAR_PROGRAM), program))
        throw std::runtime_error("cannot copy the program to " + folder.toStdString());
    QFile ini(folder + QStringLiteral("/Ewidar.ini"));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + ini.fileName().toStdString());
    ini.write("[Baza]\nPlik=" + database.toUtf8() + "\nUzytkownik=SYSDBA\nHaslo=\n");
    return program;
}

// The two databases and programs, prepared once per run.
struct StartupSetting {
    std::unique_ptr<XDisplay> display;
    QString emptyProgram, officeProgram;
    std::string error;

    StartupSetting() {
        display = std::make_unique<XDisplay>();
        if (display->Name().isEmpty()) {
            error = display->Error().toStdString();
            return;
        }
        const QString work = Bench.WorkDir;
        const QString empty = work + QStringLiteral("/startup-empty.fdb");
        QProcess create;
        create.start(QStringLiteral("bash"), {QStringLiteral(EWIDAR_CREATE_DB_SCRIPT), empty});
        if (!create.waitForFinished(120000) || create.exitCode() != 0) {
            error = "cannot create the empty database";
            return;
        }
        // A copy of its own: the run's other copy stays open in this process.
        const QString office = work + QStringLiteral("/startup-office.fdb");
        if (!QFile::copy(Bench.OfficeData, office)) {
            error = "cannot copy the office data";
            return;
        }
        QFile::setPermissions(office, QFile::ReadOwner | QFile::WriteOwner);
        emptyProgram = ProgramBeside(work + QStringLiteral("/empty"), empty);
        officeProgram = ProgramBeside(work + QStringLiteral("/office"), office);
    }
};

StartupSetting& Setting() {
    static StartupSetting setting;
    return setting;
}

// Starts the program and waits for its main window; answers the seconds it took.
double StartOnce(const QString& program, XDisplay& display) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display.Name());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), Bench.WorkDir + QStringLiteral("/config"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto start = Clock::now();
    process.start(program, {});
    const bool shown = display.WaitForWindow(QStringLiteral("Ewidar 3.0"), std::chrono::seconds(30));
    const auto end = Clock::now();
    process.kill();
    process.waitForFinished();
    if (!shown)
        throw std::runtime_error("the main window did not appear");
    return std::chrono::duration<double>(end - start).count();
}

void Startup(benchmark::State& state, bool office) {
    StartupSetting& setting = Setting();
    if (!setting.error.empty()) {
        state.SkipWithError(setting.error.c_str());
        return;
    }
    const QString& program = office ? setting.officeProgram : setting.emptyProgram;
    try {
        StartOnce(program, *setting.display); // fills the file caches; not counted
        for (auto _ : state)
            state.SetIterationTime(StartOnce(program, *setting.display));
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void StartupEmpty(benchmark::State& state) {
    Startup(state, false);
}
void StartupOffice(benchmark::State& state) {
    Startup(state, true);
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
// and typing starts at once; otherwise the window has had a moment of idle time first.
void Search(benchmark::State& state, bool cold) {
    if (DM->trPodatnik.InTransaction())
        DM->trPodatnik.Commit();
    DM->Podatnik.Open();
    DM->Firmy.Open();
    const QStringList names = Surnames(25);
    TMainForm form;
    form.show();
    auto idle = [] {
        const auto until = Clock::now() + std::chrono::seconds(30);
        while ((DM->Podatnik.CanFetchMore() || DM->Firmy.CanFetchMore()) && Clock::now() < until)
            QApplication::processEvents();
    };
    if (!cold)
        idle();
    double worst = 0;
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
        }
        ++typed;
        const auto start = Clock::now();
        form.EdSzukaj->setText(word.left(typed));
        QApplication::processEvents(); // the grid moves and repaints
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
        if (typed == word.size() || typed == 8) {
            if (!DM->Podatnik.FieldByName(u"NAZWISKO").AsString().toLower().startsWith(word.left(typed)))
                state.SkipWithError("the search did not find the surname typed");
            typed = 0;
            name = (name + 1) % int(names.size());
        }
    }
    state.counters["worst_ms"] = worst * 1000;
}

void RegisterSearch(benchmark::State& state) {
    Search(state, false);
}
void RegisterSearchCold(benchmark::State& state) {
    Search(state, true);
}

} // namespace

BENCHMARK(StartupEmpty)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);
BENCHMARK(StartupOffice)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);
BENCHMARK(RegisterSearch)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(500);
BENCHMARK(RegisterSearchCold)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(500);
