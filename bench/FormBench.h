// What the benchmarks of every form family measure alike: the family's largest screen
// made, opened on a stored declaration and shown until its first paint; one overprint page
// of a filled declaration through the real printer into a PDF file; one report page over
// it drawn into a PDF file.
#pragma once

#include "IterationTimes.h"
#include "platform/DbError.h"
#include "platform/PrinterCanvas.h"
#include "reports/ReportPage.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

namespace formbench {

// Runs the body; a database or print failure skips the benchmark with its message.
template <typename Body> void Guarded(benchmark::State& state, Body&& body) {
    try {
        body();
    } catch (const DbError& e) {
        state.SkipWithError(e.Message().toStdString().c_str());
    } catch (const PrintError& e) {
        state.SkipWithError(e.Message().toStdString().c_str());
    }
}

// `setup` stores what the screen opens (before timing); each iteration makes the screen,
// `open`s it on that and shows it until the first paint is done. Closing is not timed.
template <class Screen, class Setup, class Open>
void ScreenOpen(benchmark::State& state, Setup&& setup, Open&& open) {
    using Clock = std::chrono::steady_clock;
    Guarded(state, [&] {
        const auto stored = setup();
        for (auto _ : state) {
            const auto start = Clock::now();
            auto screen = std::make_unique<Screen>();
            open(*screen, stored);
            screen->show();
            QApplication::processEvents();
            RecordIteration(state, SecondsSince(start));
            if (screen->Record().PitId == 0)
                throw DbError(QStringLiteral("the stored declaration was not loaded"));
            screen.reset();
        }
    });
}

// The current records of the benchmark filled by `fill`, then `page` printed as one job
// into a PDF file, once per iteration.
void OverprintPage(benchmark::State& state, const std::function<void()>& fill, void (*page)());

// The current records filled by `fill`, then page `index` of `make`'s pages drawn into a
// PDF file, once per iteration.
void ReportPage(benchmark::State& state, const std::function<void()>& fill, ReportPages (*make)(),
                std::size_t index, const QString& title);

} // namespace formbench
