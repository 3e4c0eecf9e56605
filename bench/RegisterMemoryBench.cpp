// What the registers cost in memory once read to their end (as a user who scrolls through
// the whole of both grids, or a locate that reads every row): both registers opened
// afresh and read to the last row. The growth of the process's resident memory is shown
// as the counter MB, the rows held as rows; the reading is the time.

#include "IterationTimes.h"
#include "core/DataModule.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// The process's resident memory in kB.
long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

void RegistersReadToEnd(benchmark::State& state) {
    for (auto _ : state) {
        for (Transaction* tr : {&DM->trPodatnik, &DM->trFirmy})
            if (tr->InTransaction())
                tr->Commit(); // the registers close
        const long before = ResidentKb();
        {
            TimedIteration timed(state);
            for (Table* reg : {&DM->Podatnik, &DM->Firmy}) {
                reg->Open();
                reg->Last();
            }
        }
        state.counters["MB"] = double(ResidentKb() - before) / 1024;
        state.counters["rows"] = DM->Podatnik.RecordCount() + DM->Firmy.RecordCount();
    }
}

} // namespace

BENCHMARK(RegistersReadToEnd)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
