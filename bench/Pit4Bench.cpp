// PIT-4 of edition 17, the family's largest screen, overprint page and report page: the
// entry screen made, its stored declaration loaded and shown, as the declarations list
// opens it; each page of a filled declaration overprinted through the real printer into a
// PDF file; each report page drawn into a PDF file.

#include "BenchClient.h"
#include "core/PrintSettings.h"
#include "overprint/pit/FPit4_17Druk.h"
#include "platform/DbError.h"
#include "platform/PrinterCanvas.h"
#include "records/CurrentRecords.h"
#include "reports/CompositeReport.h"
#include "reports/pit/Pit4Pages.h"
#include "reportshots/Pit4Sample.h"
#include "screens/pit/TPit4_17Frm.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Rok = 2006, Mies = 3;

// A payer of its own with its March declaration stored, every row of part C filled.
int Payer() {
    static const int podatId = [] {
        const int id = AddBenchTaxpayer({
            {QStringLiteral("NAZWISKO"), FieldValue(QStringLiteral("Kaczmarek"))},
            {QStringLiteral("IMIE1"), FieldValue(QStringLiteral("Piotr"))},
            {QStringLiteral("NIP"), FieldValue(QStringLiteral("526-104-08-29"))},
            {QStringLiteral("MIASTO"), FieldValue(QStringLiteral("Kraków"))},
        });
        TPit4_17 r;
        r.Load(0, id, Rok, Mies);
        FillPit4Sample(r, Rok);
        for (unsigned k = 19; k <= 42; ++k)
            r.SetValue(k, Currency::FromZloty(100 + 7 * k));
        r.Save();
        return id;
    }();
    return podatId;
}

template <typename Body> void Run(benchmark::State& state, Body&& body) {
    try {
        body();
    } catch (const DbError& e) {
        state.SkipWithError(e.Message().toStdString().c_str());
    } catch (const PrintError& e) {
        state.SkipWithError(e.Message().toStdString().c_str());
    }
}

// Made, loaded and shown, until the first paint is done; closing is not timed.
void Pit4ScreenOpen(benchmark::State& state) {
    Run(state, [&] {
        const int podatId = Payer();
        for (auto _ : state) {
            const auto start = Clock::now();
            auto screen = std::make_unique<TPit4_17Frm>();
            screen->Open(false, podatId, Rok, Mies);
            screen->show();
            QApplication::processEvents();
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
            if (screen->Record().PitId == 0)
                throw DbError(QStringLiteral("March's declaration was not loaded"));
            screen.reset();
        }
    });
}

// The current records with a PIT-4 whose every row prints.
void FillCurrent() {
    static std::unique_ptr<CurrentRecords> records;
    if (records)
        return;
    records = std::make_unique<CurrentRecords>();
    FillPit4Sample(*CurrentPit4_17, Rok);
    for (unsigned k = 19; k <= 42; ++k)
        CurrentPit4_17->SetValue(k, Currency::FromZloty(100 + 7 * k));
}

// Page 1 (range 0: part C, 25 amounts) or page 2 as one print job into a PDF file.
void Pit4OverprintPage(benchmark::State& state) {
    QTemporaryDir dir;
    Run(state, [&] {
        FillCurrent();
        QPrinter& printer = CurrentPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(dir.filePath(QStringLiteral("pit4.pdf")));
        void (*page)() = state.range(0) == 0 ? PrintPit4_17Page1 : PrintPit4_17Page2;
        for (auto _ : state)
            page();
    });
}

void Pit4ReportPage(benchmark::State& state) {
    QTemporaryDir dir;
    FillCurrent();
    const ReportPages pages = Pit4_17Pages();
    TQuickRep& page = pages[static_cast<std::size_t>(state.range(0))]->Report;
    int i = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("pit4-%1.pdf").arg(++i % 2)));
        TQRCompositeReport report(QStringLiteral("PIT-4"));
        report.Add(page);
        report.Print(printer);
    }
}

} // namespace

BENCHMARK(Pit4ScreenOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(Pit4OverprintPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Pit4ReportPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
