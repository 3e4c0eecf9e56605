#pragma once

// The console report of Google Benchmark, followed by the goals: the save
// against the raw insert floor, the load and the look-ups against their limits.

#include <benchmark/benchmark.h>
#include <map>
#include <optional>
#include <string>

class GoalReporter : public benchmark::ConsoleReporter {
public:
    GoalReporter();
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    // The mean wall time of one operation in seconds, when the benchmark ran.
    std::optional<double> Seconds(const std::string& name) const;

    struct Times {
        double Seconds = 0, Iterations = 0; // over every run of the benchmark
        std::optional<double> Mean;         // of the repetitions, in seconds per operation
    };
    std::map<std::string, Times> times_; // by benchmark
};
