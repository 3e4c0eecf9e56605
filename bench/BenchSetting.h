#pragma once

// Where a benchmark run keeps its files: the kept office data file and the run's own
// temporary folder beside it (removed at the end of the run).

#include "OfficeData.h"

#include <QString>

struct BenchSetting {
    QString OfficeData; // the kept data file; never opened by a benchmark
    QString WorkDir;    // the run's temporary folder
    OfficeScale Scale;  // of the data in the file
};

// Set by main before the benchmarks run.
extern BenchSetting Bench;
