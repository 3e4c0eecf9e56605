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
    // Each goal on a ratio: the measured operation against its floor.
    struct Ratio {
        const char* Measured;
        const char* Floor;
        double Goal; // 0: no goal, the ratio is only shown
    };
    for (const Ratio& r :
         {Ratio{"DeclarationSave", "RawInsert300", 2}, Ratio{"Pit5LoadRecalcSave", "RawPit5Save", 1.5},
          Ratio{"StartupOffice", "StartupEmpty", 1.3},
          Ratio{"DeclarationResave", "DeclarationResaveUnchecked", 1.1},
          Ratio{"DeclarationResaveBesideAnotherClient", "DeclarationResave", 0}}) {
        const auto measured = Seconds(r.Measured), floor = Seconds(r.Floor);
        if (!measured || !floor)
            continue;
        const double ratio = *measured / *floor;
        char name[80];
        std::snprintf(name, sizeof name, "%s / %s", r.Measured, r.Floor);
        if (r.Goal > 0)
            std::snprintf(line, sizeof line, "  %-32s %8.2f x    goal <= %g x  %s\n", name, ratio, r.Goal,
                          ratio <= r.Goal ? "met" : "MISSED");
        else // shown beside its floor, without a goal
            std::snprintf(line, sizeof line, "  %-32s %8.2f x\n", name, ratio);
        out << line;
    }
    for (const auto& [name, limitMs] : {std::pair<const char*, double>{"DeclarationLoad", 5},
                                        {"NewPitId", 1},
                                        {"FindPitId", 1},
                                        {"RegisterSearch", 5},
                                        {"Pit5ScreenOpen", 150},
                                        {"Pit5ScreenAmount", 1},
                                        {"ListRefresh", 50},
                                        {"Vat7ReportPage", 100},
                                        {"Vat7OverprintPage1", 50},
                                        {"Vat7OverprintPage2", 50},
                                        {"Pit4ScreenOpen", 150},
                                        {"Pit4OverprintPage", 50},
                                        {"Pit4ReportPage", 100},
                                        {"CitIftScreenOpen", 150},
                                        {"CitIftOverprintPage", 50},
                                        {"CitIftReportPage", 100},
                                        {"PccScreenOpen", 150},
                                        {"PccOverprintPage", 50},
                                        {"PccReportPage", 100},
                                        {"Pit11ScreenOpen", 150},
                                        {"Pit11OverprintPage", 50},
                                        {"Pit11ReportPage", 100},
                                        {"VatUEScreenOpen", 150},
                                        {"VatUEOverprintPage", 50},
                                        {"VatUEReportPage", 100},
                                        {"VatRScreenOpen", 150},
                                        {"VatROverprintPage", 50},
                                        {"VatRReportPage", 100},
                                        {"NipScreenOpen", 150},
                                        {"NipOverprintPage", 50},
                                        {"NipReportPage", 100}})
        if (const auto s = Seconds(name)) {
            const double ms = *s * 1000;
            std::snprintf(line, sizeof line, "  %-32s %8.3f ms   goal < %g ms   %s\n", name, ms, limitMs,
                          ms < limitMs ? "met" : "MISSED");
            out << line;
        }
}
