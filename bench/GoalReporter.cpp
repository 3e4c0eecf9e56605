/*
 * Gathers the times of the benchmarks as the library reports them and, after the last one, prints
 * them against their goals. ReportRuns files each result under its name in figures_, while order_
 * keeps the names in the order they first came. Finalize then reads them back through Typical and
 * Of for the ratios, the limits and the memory, and ends with the comparison against another run's
 * figures. Times are kept in seconds and turned into milliseconds only for printing.
 */
#include "GoalReporter.h"

#include "IterationTimes.h"
#include "ServerBench.h"

#include <QFile>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <unistd.h>

namespace {
// Where the benchmarks ran: on the embedded engine (no suffix) and through a server.
const char* const Places[] = {"", ServerPlace};

// Sorts its own copy, so the recorded order is kept. An even count gives the mean of the two
// middle values: 1, 2, 4, 9 gives 3. The list must not be empty; the callers check that first.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Needs at least one value, since the iterator found is dereferenced without a check.
double Slowest(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

// The value that `share` of the values do not exceed (the nearest rank).
double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    // For 15 values and a share of 0.9 the product is 13.5, so the rank is 14 and the index 13.
    // The clamp keeps the rank between 1 and the count, so a share of 0 gives the smallest value.
    const auto rank = static_cast<std::size_t>(std::ceil(share * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

// The benchmark's name with its arguments, without the run's settings
// ("NipOverprintPage/3", not ".../real_time").
std::string NameOf(const benchmark::BenchmarkReporter::Run& run) {
    return run.run_name.args.empty() ? run.run_name.function_name
                                     : run.run_name.function_name + '/' + run.run_name.args;
}
} // namespace

// Colours are used only when standard output is a terminal; in a file or a pipe the escape codes
// would clutter the table.
GoalReporter::GoalReporter(int times)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular), times_(times) {}

void GoalReporter::ReportRuns(const std::vector<Run>& runs) {
    // Taken before any run is looked at, so that the times of a failed benchmark are dropped with
    // it and not filed under the next one.
    std::vector<double> recorded = TakeIterationTimes();
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        const std::string name = NameOf(run);
        // The same name can come again, for its repetitions or their aggregates. The existing
        // figure is then added to, and the name enters order_ only once.
        auto [it, added] = figures_.try_emplace(name);
        Figure& f = it->second;
        if (added) {
            order_.push_back(name);
            f.Family = run.run_name.function_name;
        }
        // The first run that did not fail takes the whole list, and the move leaves nothing for
        // the others. A later call that brings only the aggregates has no recorded times and must
        // not wipe out those already kept, hence the check.
        if (!recorded.empty()) // the operations of these runs, all repetitions together
            f.Times = std::move(recorded);
        if (run.run_type == Run::RT_Iteration) {
            // Sums over all repetitions, so that the mean is weighted by iterations: 0.2 s for 10
            // iterations and 0.4 s for another 10 give 0.6 / 20 = 0.03 s.
            f.Seconds += run.real_accumulated_time;
            f.Iterations += double(run.iterations);
            ++f.Repetitions;
            for (const auto& [counter, value] : run.counters)
                f.Counters[counter] = value.value;
        } else if (run.aggregate_name == "median") {
            // The library gives the time per iteration in the benchmark's own display unit;
            // dividing by that unit's multiplier brings it back to seconds, as 12 ms / 1000 =
            // 0.012 s.
            f.Median = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            f.Repetitions = int(run.repetitions);
            // Overwrites the counters left by the single repetitions, so the median's values stand
            // once it has been reported.
            for (const auto& [counter, value] : run.counters)
                f.Counters[counter] = value.value;
        }
    }
    // The floors timed beside these runs, judged under their own names.
    for (auto& [name, times] : TakeBesideTimes()) {
        // A floor has no run of its own here, so its name also serves as its family. Times that
        // come again under the same name replace the earlier ones.
        auto [it, added] = figures_.try_emplace(name);
        if (added) {
            order_.push_back(name);
            it->second.Family = name;
        }
        it->second.Times = std::move(times);
    }
    ConsoleReporter::ReportRuns(runs);
}

// Picks the best evidence there is: the median of the single recorded operations, then the
// library's median over repetitions, then the plain mean. A benchmark that did not run, or only
// failed, gives nothing, and the callers then leave its line out.
std::optional<GoalReporter::Judged> GoalReporter::Typical(const std::string& name) const {
    const auto it = figures_.find(name);
    if (it == figures_.end())
        return std::nullopt;
    const Figure& f = it->second;
    if (!f.Times.empty()) {
        char how[80];
        std::snprintf(how, sizeof how, "median of %zu, slowest %.3f ms", f.Times.size(),
                      *std::max_element(f.Times.begin(), f.Times.end()) * 1000);
        return Judged{Median(f.Times), how};
    }
    if (f.Median)
        return Judged{*f.Median, "median of " + std::to_string(f.Repetitions) + " repetitions"};
    if (f.Iterations > 0)
        return Judged{f.Seconds / f.Iterations, "mean (no repetitions)"};
    return std::nullopt;
}

// Families are compared whole, so a place's suffix has to be part of the function name, ahead of
// any arguments. The lookup by at() cannot fail, because a name enters order_ together with its
// figure. A family that did not run gives an empty list.
std::vector<std::string> GoalReporter::Of(const std::string& family) const {
    std::vector<std::string> names;
    for (const std::string& name : order_)
        if (figures_.at(name).Family == family)
            names.push_back(name);
    return names;
}

// Called by the library once all benchmarks have been reported, which is why a ratio may use two
// of them whatever their order.
void GoalReporter::Finalize() {
    std::ostream& out = GetOutputStream();
    char line[400];
    std::snprintf(line, sizeof line, "\nGoals (data %d x the office's; wall time per operation):\n", times_);
    out << line;
    // Each goal on a ratio of medians: the measured operation against its floor.
    struct Ratio {
        const char* Measured;
        const char* Floor;
        double Goal; // 0: no goal, the ratio is only shown
    };
    for (const Ratio& r :
         {Ratio{"DeclarationSave", "RawInsert300", 1.3}, Ratio{"Pit5LoadRecalcSave", "RawPit5Save", 1.3},
          Ratio{"DeclarationLoad", "RawDeclarationLoad", 1.5},
          Ratio{"HeaderSave", "HeaderSaveWithoutLists", 1.1}, Ratio{"StartupOffice", "StartupEmpty", 1.3},
          Ratio{"StartupOffice", "StartupQtWindow", 1.5},
          Ratio{"DeclarationResave", "DeclarationResaveUnchecked", 1.1},
          Ratio{"DeclarationResaveBesideAnotherClient", "DeclarationResave", 0}})
        for (const std::string place : Places) {
            // Looks up full names, so only benchmarks without arguments can take part in a ratio.
            // Both sides carry the same place, so an operation through a server is never set
            // against a floor on the embedded engine.
            const auto measured = Typical(r.Measured + place), floor = Typical(r.Floor + place);
            // A run limited to some benchmarks prints only those ratios of which it has both
            // sides.
            if (!measured || !floor)
                continue;
            // With a goal of 1.3, 12 ms over a floor of 10 ms gives 1.2 and is met, while 14 ms
            // gives 1.4 and is missed. A ratio equal to its goal still counts as met.
            const double ratio = measured->Seconds / floor->Seconds;
            char name[80], medians[80];
            std::snprintf(name, sizeof name, "%s / %s", (r.Measured + place).c_str(),
                          (r.Floor + place).c_str());
            std::snprintf(medians, sizeof medians, "%.3f ms / %.3f ms", measured->Seconds * 1000,
                          floor->Seconds * 1000);
            if (r.Goal > 0)
                std::snprintf(line, sizeof line,
                              "  %-40s %8.2f x    goal <= %g x   %s   (%s; %s; floor %s)\n", name, ratio,
                              r.Goal, ratio <= r.Goal ? "met" : "MISSED", medians, measured->How.c_str(),
                              floor->How.c_str());
            else // shown beside its floor, without a goal
                std::snprintf(line, sizeof line, "  %-40s %8.2f x   (%s; %s)\n", name, ratio, medians,
                              measured->How.c_str());
            out << line;
        }
    // Goals on the typical operation; where a user waits for each operation (a screen
    // opening, a client's save, a first completion), its slowest is judged beside it.
    struct Limit {
        const char* Family;
        double MedianMs;
        double SlowestMs; // 0: the slowest is only shown
    };
    // Shared by the entry screens of all form families, so that changing a value here moves the
    // goal for each of them.
    constexpr double Screen = 100, ScreenSlowest = 150;
    for (const Limit& l : {Limit{"DeclarationLoad", 5, 0},
                           {"NewPitId", 1, 0},
                           {"FindPitId", 1, 0},
                           {"Pit5ScreenOpen", Screen, ScreenSlowest},
                           {"Pit5ScreenAmount", 1, 0},
                           {"ListRefresh", 50, 0},
                           {"FirstCompletingKeystroke", 50, 50},
                           {"ClientSave", 50, 50},
                           {"Vat7ReportPage", 100, 0},
                           {"Vat7OverprintPage1", 50, 0},
                           {"Vat7OverprintPage2", 50, 0},
                           {"Pit4ScreenOpen", Screen, ScreenSlowest},
                           {"Pit4OverprintPage", 50, 0},
                           {"Pit4ReportPage", 100, 0},
                           {"Pit5LScreenOpen", Screen, ScreenSlowest},
                           {"Pit5LOverprintPage", 50, 0},
                           {"Pit5LReportPage", 100, 0},
                           {"CitIftScreenOpen", Screen, ScreenSlowest},
                           {"CitIftOverprintPage", 50, 0},
                           {"CitIftReportPage", 100, 0},
                           {"PccScreenOpen", Screen, ScreenSlowest},
                           {"PccOverprintPage", 50, 0},
                           {"PccReportPage", 100, 0},
                           {"PccMemoPaste", 1000, 1000},
                           {"Pit11ScreenOpen", Screen, ScreenSlowest},
                           {"Pit11OverprintPage", 50, 0},
                           {"Pit11ReportPage", 100, 0},
                           {"VatUEScreenOpen", Screen, ScreenSlowest},
                           {"VatUEOverprintPage", 50, 0},
                           {"VatUEReportPage", 100, 0},
                           {"VatRScreenOpen", Screen, ScreenSlowest},
                           {"VatROverprintPage", 50, 0},
                           {"VatRReportPage", 100, 0},
                           {"NipScreenOpen", Screen, ScreenSlowest},
                           {"NipOverprintPage", 50, 0},
                           {"NipReportPage", 100, 0}})
        for (const std::string place : Places)
            for (const std::string& name : Of(l.Family + place)) {
                // A benchmark with arguments gets one line for each: CitIftOverprintPage gives
                // four, from /0 to /3.
                const Figure& f = figures_.at(name);
                // The slowest operation can be judged only from single recorded times. Without
                // them, or without a limit on the slowest, the branch below judges the typical
                // time alone.
                if (l.SlowestMs > 0 && !f.Times.empty()) {
                    const double median = Median(f.Times) * 1000, worst = Slowest(f.Times) * 1000;
                    // Both limits must hold, and strictly: for a screen, a median of 80 ms with a
                    // slowest opening of 160 ms is missed, although the median is well under 100.
                    const bool met = median < l.MedianMs && worst < l.SlowestMs;
                    std::snprintf(
                        line, sizeof line,
                        "  %-40s %8.3f ms   goal < %g ms, slowest < %g ms   %s   (median of %zu; slowest "
                        "%.3f ms, 90th percentile %.3f ms)\n",
                        name.c_str(), median, l.MedianMs, l.SlowestMs, met ? "met" : "MISSED", f.Times.size(),
                        worst, Percentile(f.Times, 0.9) * 1000);
                    out << line;
                } else if (const auto typical = Typical(name)) {
                    const double ms = typical->Seconds * 1000;
                    std::snprintf(line, sizeof line, "  %-40s %8.3f ms   goal < %g ms   %s   (%s)\n",
                                  name.c_str(), ms, l.MedianMs, ms < l.MedianMs ? "met" : "MISSED",
                                  typical->How.c_str());
                    out << line;
                }
            }
    // Goals on the slowest operation: no keystroke may keep the user waiting.
    for (const auto& [family, limitMs] : {std::pair<const char*, double>{"RegisterSearch", 5},
                                          {"RegisterSearchCold", 5},
                                          {"LaterCompletingKeystroke", 5}})
        for (const std::string place : Places)
            for (const std::string& name : Of(family + place)) {
                const Figure& f = figures_.at(name);
                // A mean or a median over repetitions would hide the one slow operation this goal
                // is about, so without single times nothing is printed.
                if (f.Times.empty())
                    continue;
                const double worst = Slowest(f.Times) * 1000;
                std::snprintf(line, sizeof line,
                              "  %-40s %8.3f ms   goal < %g ms   %s   (slowest of %zu; median %.3f ms)\n",
                              name.c_str(), worst, limitMs, worst < limitMs ? "met" : "MISSED",
                              f.Times.size(), Median(f.Times) * 1000);
                out << line;
            }
    // Memory: its goal compares two scales, so the figure is shown for each run.
    for (const std::string& name : Of("MemoryAfterStartup")) {
        const auto& counters = figures_.at(name).Counters;
        // Only the figure is printed, with no verdict, since one run knows one scale. The count of
        // starts is the number of times recorded for the benchmark.
        if (const auto mb = counters.find("MB"); mb != counters.end()) {
            // Where this counter is absent, the MB figure itself is printed in its place.
            const auto median = counters.find("MB_median");
            std::snprintf(line, sizeof line,
                          "  %-40s %8.1f MB   goal: at ten times <= 1.5 x at office scale (compare the two "
                          "runs; the largest of %zu starts, median %.1f MB)\n",
                          name.c_str(), mb->second, figures_.at(name).Times.size(),
                          median != counters.end() ? median->second : mb->second);
            out << line;
        }
    }
    CompareScales(out);
}

// Each benchmark's figure: its memory in MB, or its typical operation in seconds.
std::map<std::string, double> GoalReporter::Figures() const {
    std::map<std::string, double> figures;
    for (const std::string& name : order_) {
        const auto& counters = figures_.at(name).Counters;
        // Memory comes before time, so a benchmark with an MB counter is compared by its memory.
        // The mixed units do no harm, because a figure is only ever divided by another of the same
        // name. A benchmark with neither is left out.
        if (const auto mb = counters.find("MB"); mb != counters.end())
            figures[name] = mb->second;
        else if (const auto typical = Typical(name))
            figures[name] = typical->Seconds;
    }
    return figures;
}

// Two independent steps, each switched on by its environment variable: this run's figures are
// written out, then an earlier run's are read and compared. Writing comes first, so the two
// variables must name different files; with the same one, the run would be compared with itself.
void GoalReporter::CompareScales(std::ostream& out) const {
    const std::map<std::string, double> figures = Figures();
    if (const QString path = qEnvironmentVariable("EWIDAR_BENCH_FIGURES_OUT"); !path.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            for (const auto& [name, value] : figures)
                file.write(QByteArray::fromStdString(name) + ' ' + QByteArray::number(value, 'g', 9) + '\n');
    }
    const QString path = qEnvironmentVariable("EWIDAR_BENCH_COMPARE");
    QFile file(path);
    // No path, or a file that cannot be read, ends the report here without a message.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    out << "\nAgainst the figures of " << path.toStdString() << " (this run / that run):\n";
    char line[240];
    while (!file.atEnd()) {
        // Each line is a name, one space and a number, the form written above. value() answers an
        // empty field where there is none, so a blank line gets as far as the check below and is
        // skipped there.
        const QList<QByteArray> fields = file.readLine().trimmed().split(' ');
        const auto it = figures.find(fields.value(0).toStdString());
        const double before = fields.value(1).toDouble();
        // Skips names that this run did not measure and numbers that did not parse, which read as
        // 0; this also keeps the division below from a zero divisor.
        if (fields.size() != 2 || it == figures.end() || before <= 0)
            continue;
        const double growth = it->second / before;
        // The goals between the scales; every other figure is shown, to see what grows.
        double goal = 0;
        // Compares the exact name, so the same benchmark with arguments or a place's suffix is
        // shown without a goal.
        if (it->first == "ClientSave")
            goal = 1.2;
        else if (it->first == "MemoryAfterStartup")
            goal = 1.5;
        // The bound is inclusive: 90 MB after 60 MB is a growth of 1.5 and still meets the memory
        // goal.
        if (goal > 0)
            std::snprintf(line, sizeof line, "  %-40s %8.2f x    goal <= %g x   %s\n", it->first.c_str(),
                          growth, goal, growth <= goal ? "met" : "MISSED");
        else
            std::snprintf(line, sizeof line, "  %-40s %8.2f x\n", it->first.c_str(), growth);
        out << line;
    }
}
