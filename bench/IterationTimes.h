#pragma once

// The time of each operation of the benchmarks that time their operations themselves,
// kept for the goal report: it judges the median and the slowest operation of such a
// benchmark, which the mean Google Benchmark reports hides.

#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <string>
#include <vector>

// Sets the iteration's manual time and keeps it.
void RecordIteration(benchmark::State& state, double seconds);

// The times kept since the last call, in the order they were recorded.
std::vector<double> TakeIterationTimes();

// Keeps the time of an operation a benchmark times beside its own, alternating with it so
// that both meet the same machine and disk: the floor it is measured against, judged under
// `name` as if it were a benchmark of its own.
void RecordBeside(const std::string& name, double seconds);

// The place the benchmarks run at from now on (ServerPlace, or empty for the embedded
// engine), added to the name of every floor kept beside.
void SetBesidePlace(std::string place);

// The times kept beside since the last call, by name.
std::map<std::string, std::vector<double>> TakeBesideTimes();

// The seconds from `start` until now, on the clock every benchmark times with.
inline double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One iteration timed in turn with the floor it is judged against: `floor` runs before
// `measured` in one iteration and after it in the next (`floorFirst` flips at each call),
// each answering the seconds it took. The measured time is the iteration's, the floor's is
// kept beside under `floorName`. Both meet the same machine and disk, whose pace drifts
// from one second to the next by more than the two differ.
template <class Measured, class Floor>
void TimeInTurn(benchmark::State& state, bool& floorFirst, const std::string& floorName, Measured&& measured,
                Floor&& floor) {
    floorFirst = !floorFirst;
    double floorSeconds = 0;
    if (floorFirst)
        floorSeconds = floor();
    RecordIteration(state, measured());
    if (!floorFirst)
        floorSeconds = floor();
    RecordBeside(floorName, floorSeconds);
}

// Times the iteration of the loop it is made in, from its making to the end of the loop's
// body, and keeps the time (RecordIteration).
class TimedIteration {
public:
    explicit TimedIteration(benchmark::State& state)
        : state_(state), start_(std::chrono::steady_clock::now()) {}
    ~TimedIteration() { RecordIteration(state_, SecondsSince(start_)); }
    TimedIteration(const TimedIteration&) = delete;
    TimedIteration& operator=(const TimedIteration&) = delete;

private:
    benchmark::State& state_;
    std::chrono::steady_clock::time_point start_;
};
