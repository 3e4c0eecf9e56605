#include "ServerBench.h"

#include "BenchSetting.h"
#include "IterationTimes.h"
#include "core/DataModule.h"
#include "core/WindowPlacement.h"
#include "platform/DbError.h"

#include <QDir>
#include <QFile>
#include <memory>
#include <string>
#include <utility>

namespace {

// The server named for the run; empty when none is.
QString Server() {
    return qEnvironmentVariable("EWIDAR_BENCH_SERVER");
}

std::unique_ptr<TDM>& ServerModule() {
    static std::unique_ptr<TDM> module;
    return module;
}

// The data module on the server's copy of the kept data, made by the first benchmark that
// runs there. The server opens the file itself: the run's folder lets it pass, the copy's
// folder and the copy are open to it. The run keeps one window placement, the embedded
// module's.
TDM& ServerData() {
    std::unique_ptr<TDM>& module = ServerModule();
    if (module)
        return *module;
    const QString folder = Bench.WorkDir + QStringLiteral("/server");
    const QString copy = folder + QStringLiteral("/EWIDAR.FDB");
    if (!QDir().mkpath(folder) || !QFile::copy(Bench.OfficeData, copy))
        throw DbError(QStringLiteral("cannot copy %1 to %2").arg(Bench.OfficeData, copy));
    QFile::setPermissions(Bench.WorkDir,
                          QFile::permissions(Bench.WorkDir) | QFile::ExeGroup | QFile::ExeOther);
    QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
    QFile::setPermissions(copy, QFileDevice::Permissions(0x6666));
    TWindow* const kept = std::exchange(WindowPlacement, nullptr);
    auto made = std::make_unique<TDM>();
    delete std::exchange(WindowPlacement, kept);
    TDM* const embedded = std::exchange(DM, made.get());
    try {
        made->Connect(Server() + u':' + copy,
                      qEnvironmentVariable("EWIDAR_BENCH_SERVER_USER", QStringLiteral("SYSDBA")),
                      qEnvironmentVariable("EWIDAR_BENCH_SERVER_PASSWORD"));
    } catch (...) {
        DM = embedded;
        WindowPlacement = nullptr; // the module made keeps it no longer
        made.reset();
        WindowPlacement = kept;
        throw;
    }
    DM = embedded;
    module = std::move(made);
    return *module;
}

// While it lives, DM is the server's and the floors timed beside are named for the server.
class OnServer {
public:
    OnServer() : embedded_(DM) {
        DM = &ServerData();
        SetBesidePlace(ServerPlace);
    }
    ~OnServer() {
        DM = embedded_;
        SetBesidePlace({});
    }
    OnServer(const OnServer&) = delete;
    OnServer& operator=(const OnServer&) = delete;

private:
    TDM* embedded_;
};

} // namespace

int AlsoOnServer(const char* name, void (*run)(benchmark::State&),
                 void (*settings)(benchmark::internal::Benchmark*)) {
    settings(benchmark::RegisterBenchmark(name, run));
    if (!Server().isEmpty())
        settings(benchmark::RegisterBenchmark((std::string(name) + ServerPlace).c_str(),
                                              [run](benchmark::State& state) {
                                                  try {
                                                      const OnServer here;
                                                      run(state);
                                                  } catch (const DbError& e) {
                                                      state.SkipWithError(e.Message().toStdString().c_str());
                                                  }
                                              }));
    return 0;
}

void EndServerRuns() {
    TWindow* const kept = std::exchange(WindowPlacement, nullptr);
    ServerModule().reset();
    WindowPlacement = kept;
}
