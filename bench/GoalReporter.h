#pragma once

// The console report of Google Benchmark, followed by the goals. Each benchmark is judged
// apart, every argument (a page, a form) on its own line, on its median:
//  - of its operations, for the benchmarks that time each operation themselves
//    (RecordIteration), and for the floors timed beside another benchmark (RecordBeside);
//  - otherwise of its repetitions, when it ran with --benchmark_repetitions;
//  - otherwise only the mean is known, and the line says so.
// Keystrokes are judged on their slowest operation; the operations a user waits for one by
// one (a screen's opening, a client's save, a first completion) on their median and their
// slowest.
//
// The goals between two scales need two runs: EWIDAR_BENCH_FIGURES_OUT=FILE writes each
// benchmark's figure (the median in seconds, or the memory in MB) to FILE, and a later run
// with EWIDAR_BENCH_COMPARE=FILE prints its own figures against those, with the goals of
// "Zapisz" of a client and of the memory.

#include <benchmark/benchmark.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class GoalReporter : public benchmark::ConsoleReporter {
public:
    // times: the data's scale, in multiples of the office's, shown in the heading.
    explicit GoalReporter(int times = 1);
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Figure {
        std::string Family;           // the benchmark's function name
        std::vector<double> Times;    // each operation, in seconds, when recorded
        double Seconds = 0;           // over every run of the benchmark
        double Iterations = 0;        //
        std::optional<double> Median; // of the repetitions, in seconds per operation
        int Repetitions = 0;
        std::map<std::string, double> Counters; // of its last run
    };
    // The figure judged: seconds per operation and how it was taken ("median of 30").
    struct Judged {
        double Seconds;
        std::string How;
    };
    std::optional<Judged> Typical(const std::string& name) const;
    // The benchmarks of a function, in the order they ran (one per argument).
    std::vector<std::string> Of(const std::string& family) const;
    std::map<std::string, double> Figures() const;
    // Writes the figures for a later run, or compares them with an earlier run's.
    void CompareScales(std::ostream& out) const;

    int times_;
    std::vector<std::string> order_;
    std::map<std::string, Figure> figures_; // by benchmark name with its arguments
};
