// Runs the benchmarks on the office data. The data file is generated once beside the
// build and kept; each run works on a copy of it, so the declarations a run saves never
// reach the kept file. Windows are made on the offscreen platform; the start-up
// benchmarks start the program on a private X server.
//
//   ewidar_bench [--regenerate] [Google Benchmark flags]
//   EWIDAR_BENCH_DATA=PATH        the data file (default: bench-office.fdb in the build folder)
//   EWIDAR_BENCH_REGENERATE=1     same as --regenerate: rebuild the data file first
//   EWIDAR_BENCH_SCALE=N          N times the office's data (default 1); the data file
//                                 is then bench-office-xN.fdb
//   EWIDAR_BENCH_SERVER=HOST      the storage benchmarks and the register search also run
//                                 through that Firebird server, on a copy of their own
//                                 (EWIDAR_BENCH_SERVER_USER, EWIDAR_BENCH_SERVER_PASSWORD)

#include "BenchSetting.h"
#include "ChildRun.h"
#include "GoalReporter.h"
#include "OfficeData.h"
#include "ServerBench.h"
#include "core/DataModule.h"
#include "platform/DbError.h"
#ifdef EWIDAR_BENCH_SHELL
#include "shell/ProgramStyle.h"
#include "shell/TMainForm.h"
#endif

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

BenchSetting Bench;

namespace {
void RunOn(const QString& path) {
    TDM dm;
    DM = &dm;
    dm.Connect(path, QString::fromLatin1(DatabaseOwner), QString());
    GoalReporter reporter(Bench.Scale.Taxpayers / OfficeScale{}.Taxpayers);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    EndServerRuns();
    DM = nullptr;
}
} // namespace

int main(int argc, char** argv) {
    bool rebuild = qEnvironmentVariableIntValue("EWIDAR_BENCH_REGENERATE") != 0;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--regenerate") == 0)
            rebuild = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef EWIDAR_BENCH_SHELL
    // The windows' fills where the program keeps them.
    KeepFillsOnThePaintingThread();
#endif
    QApplication app(argc, argv);
#ifdef EWIDAR_BENCH_SHELL
    // The windows drawn in the program's style, as the program draws them.
    QApplication::setStyle(new ProgramStyle(QApplication::style()));
#endif
    // A part of a benchmark that runs in a fresh process of its own.
    if (const int code = RunChildPart(); code >= 0)
        return code;

    const int times = std::max(1, qEnvironmentVariableIntValue("EWIDAR_BENCH_SCALE"));
    const OfficeScale scale = OfficeScale{}.Times(times);
    QString data = qEnvironmentVariable("EWIDAR_BENCH_DATA");
    if (data.isEmpty()) {
        data = QStringLiteral(EWIDAR_BENCH_DATA_FILE);
        if (times > 1)
            data.replace(QStringLiteral(".fdb"), QStringLiteral("-x%1.fdb").arg(times));
    }
    try {
        EnsureOfficeData(data, rebuild, scale);
        // The copy lies beside the kept file, on the same disk.
        QTemporaryDir work(QFileInfo(data).absolutePath() + QStringLiteral("/bench-run-XXXXXX"));
        const QString copy = work.filePath(QStringLiteral("EWIDAR.FDB"));
        if (!work.isValid() || !QFile::copy(data, copy))
            throw DbError(QStringLiteral("cannot copy %1 to %2").arg(data, copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        Bench = {data, work.path(), scale};
        // The main window's settings file goes to the run's folder, not the user's.
        qputenv("XDG_CONFIG_HOME", (work.path() + QStringLiteral("/config")).toUtf8());
        RunOn(copy);
    } catch (const DbError& e) {
        std::fprintf(stderr, "ewidar_bench: %s\n", qPrintable(e.Message()));
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
