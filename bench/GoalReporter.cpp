#include "GoalReporter.h"

#include <cstdio>
#include <ostream>
#include <unistd.h>

GoalReporter::GoalReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

void GoalReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        Times& t = times_[run.run_name.function_name];
        if (run.run_type == Run::RT_Iteration) {
            t.Seconds += run.real_accumulated_time;
            t.Iterations += double(run.iterations);
        } else if (run.aggregate_name == "mean") { // when only the aggregates are reported
            t.Mean = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

std::optional<double> GoalReporter::Seconds(const std::string& name) const {
    const auto it = times_.find(name);
    if (it == times_.end())
        return std::nullopt;
    if (it->second.Iterations > 0)
        return it->second.Seconds / it->second.Iterations;
    return it->second.Mean;
}

void GoalReporter::Finalize() {
    std::ostream& out = GetOutputStream();
    char line[160];
    out << "\nGoals (wall time per operation):\n";
    const auto save = Seconds("DeclarationSave"), raw = Seconds("RawInsert300");
    if (save && raw) {
        const double ratio = *save / *raw;
        std::snprintf(line, sizeof line, "  %-32s %8.2f x    goal <= 2 x    %s\n",
                      "DeclarationSave / RawInsert300", ratio, ratio <= 2 ? "met" : "MISSED");
        out << line;
    }
    const auto office = Seconds("StartupOffice"), empty = Seconds("StartupEmpty");
    if (office && empty) {
        const double ratio = *office / *empty;
        std::snprintf(line, sizeof line, "  %-32s %8.2f x    goal <= 1.3 x  %s\n",
                      "StartupOffice / StartupEmpty", ratio, ratio <= 1.3 ? "met" : "MISSED");
        out << line;
    }
    for (const auto& [name, limitMs] : {std::pair<const char*, double>{"DeclarationLoad", 5},
                                        {"NewPitId", 1},
                                        {"FindPitId", 1},
                                        {"RegisterSearch", 5}})
        if (const auto s = Seconds(name)) {
            const double ms = *s * 1000;
            std::snprintf(line, sizeof line, "  %-32s %8.3f ms   goal < %g ms   %s\n", name, ms, limitMs,
                          ms < limitMs ? "met" : "MISSED");
            out << line;
        }
}
