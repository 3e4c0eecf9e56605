/*
 * Gathers operation times in two static stores, a plain list and a map of named lists, which the
 * recording functions fill and the taking functions hand over and leave empty.
 */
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

namespace {
std::map<std::string, std::vector<double>>& KeptBeside() {
    static std::map<std::string, std::vector<double>> kept;
    return kept;
}

std::string& Place() {
    static std::string place;
    return place;
}
} // namespace

void RecordBeside(const std::string& name, double seconds) {
    // The place is joined when the time is recorded, so SetBesidePlace renames nothing kept
    // before.
    KeptBeside()[name + Place()].push_back(seconds);
}

void SetBesidePlace(std::string place) {
    Place() = std::move(place);
}

std::map<std::string, std::vector<double>> TakeBesideTimes() {
    return std::exchange(KeptBeside(), {});
}
