#include "IterationTimes.h"

#include <utility>

namespace {
std::vector<double>& Kept() {
    static std::vector<double> kept;
    return kept;
}
} // namespace

void RecordIteration(benchmark::State& state, double seconds) {
    state.SetIterationTime(seconds);
    Kept().push_back(seconds);
}

std::vector<double> TakeIterationTimes() {
    return std::exchange(Kept(), {});
}
