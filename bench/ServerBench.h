#pragma once

// The storage benchmarks run a second time through a Firebird server when one is named for
// the run (EWIDAR_BENCH_SERVER, with EWIDAR_BENCH_SERVER_USER and
// EWIDAR_BENCH_SERVER_PASSWORD): as an office that shares its database works, every call
// crossing the connection and watched for the server's silence, which the embedded engine's
// calls are not. That run works on a copy of the kept data of its own, in a folder the
// server can open, through a data module connected to it; its benchmarks, and the floors
// timed beside them, carry the name of the place (ServerPlace) after their own and are
// judged by the same goals.

#include <benchmark/benchmark.h>

inline constexpr const char* ServerPlace = "OnServer";

// Registers `run` as benchmark `name`, and once more as `name` followed by ServerPlace, run
// with DM on the server's copy, when a server is named; `settings` is applied to each.
// Answers 0, for a registration made as a namespace's variable is made.
int AlsoOnServer(const char* name, void (*run)(benchmark::State&),
                 void (*settings)(benchmark::internal::Benchmark*));

// Lets the server's copy go: called once the benchmarks have run.
void EndServerRuns();
