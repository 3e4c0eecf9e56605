#pragma once

// Parts of benchmarks that must run in a fresh process, with nothing read before in it,
// as after the program's start: the benchmark starts ewidar_bench again with
// EWIDAR_BENCH_CHILD naming the part, and reads the lines the part prints.

#include <QStringList>

using ChildPart = int (*)();

// Registers a part under its name (at static initialisation); answers true.
bool RegisterChildPart(const char* name, ChildPart part);

// Runs the part EWIDAR_BENCH_CHILD names: its exit code, or -1 when none is named.
int RunChildPart();

// Runs ewidar_bench as the named part, with these "NAME=value" entries added to its
// environment, and answers the lines it printed; std::runtime_error when it fails or
// takes longer than timeoutMs.
QStringList RunInChild(const char* name, const QStringList& environment, int timeoutMs);
