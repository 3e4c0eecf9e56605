#pragma once

// Copies of the built program for the benchmarks that start it as a new process, each in
// a folder of its own beside its settings file: one on an empty database, one on a copy
// of the office data of its own (the run's other copy stays open in the benchmark
// process, and the embedded engine gives a file to one process at a time). Made once per
// run, in the run's folder.

#include <QString>
#include <string>

struct ProgramCopies {
    QString EmptyProgram, OfficeProgram;
    QString OfficeSettings; // the settings file beside OfficeProgram, naming its database
    std::string Error;      // why they could not be made; empty when they were
};

const ProgramCopies& Programs();
