// PIT-5L of edition 3, the family's largest screen, overprint page and report page: the
// entry screen made, its stored declaration loaded and shown, as the declarations list
// opens it; each page of a filled declaration overprinted through the real printer into a
// PDF file; each report page drawn into a PDF file.

#include "BenchClient.h"
#include "core/PrintSettings.h"
#include "overprint/pit/FPit5L_3Druk.h"
#include "platform/DbError.h"
#include "platform/PrinterCanvas.h"
#include "records/CurrentRecords.h"
#include "reports/CompositeReport.h"
#include "reports/pit/Pit5LPages.h"
#include "reportshots/Pit5LSample.h"
#include "screens/pit/TPit5L_3Frm.h"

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

// A taxpayer of its own with the March declaration stored, two businesses of part H in use.
int Taxpayer() {
    static const int podatId = [] {
        const int id = AddBenchTaxpayer({
            {QStringLiteral("NAZWISKO"), FieldValue(QStringLiteral("Zielińska"))},
            {QStringLiteral("IMIE1"), FieldValue(QStringLiteral("Małgorzata"))},
            {QStringLiteral("NIP"), FieldValue(QStringLiteral("951-207-33-18"))},
            {QStringLiteral("MIASTO"), FieldValue(QStringLiteral("Kraków"))},
        });
        TPit5L_3 r;
        r.Load(id, Rok, Mies);
        r.P45 = QStringLiteral("Hurtownia Spożywcza");
        r.P54 = QStringLiteral("Zielińska i Wspólnicy sp. j.");
        r.SetPrzychAktMies(1, Currency::FromZloty(24000));
        r.SetKosztAktMies(1, Currency::FromZloty(16500));
        r.SetPrzychAktMies(2, Currency::FromZloty(8000));
        r.SetValue(19, r.SumPrzychod());
        r.SetValue(20, r.SumKoszt());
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
void Pit5LScreenOpen(benchmark::State& state) {
    Run(state, [&] {
        const int podatId = Taxpayer();
        for (auto _ : state) {
            const auto start = Clock::now();
            auto screen = std::make_unique<TPit5L_3Frm>();
            screen->Open(podatId, Rok, Mies);
            screen->show();
            QApplication::processEvents();
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
            if (screen->Record().PitId == 0)
                throw DbError(QStringLiteral("March's declaration was not loaded"));
            screen.reset();
        }
    });
}

void FillCurrent() {
    static std::unique_ptr<CurrentRecords> records;
    if (records)
        return;
    records = std::make_unique<CurrentRecords>();
    FillPit5LSample(*CurrentPit5L_3, Rok);
}

// Page 1, 2 or 3 (range 0 to 2) as one print job into a PDF file.
void Pit5LOverprintPage(benchmark::State& state) {
    QTemporaryDir dir;
    Run(state, [&] {
        FillCurrent();
        QPrinter& printer = CurrentPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(dir.filePath(QStringLiteral("pit5l.pdf")));
        void (*const pages[])() = {PrintPit5L_3Page1, PrintPit5L_3Page2, PrintPit5L_3Page3};
        void (*page)() = pages[state.range(0)];
        for (auto _ : state)
            page();
    });
}

void Pit5LReportPage(benchmark::State& state) {
    QTemporaryDir dir;
    FillCurrent();
    const ReportPages pages = Pit5L_3Pages();
    TQuickRep& page = pages[static_cast<std::size_t>(state.range(0))]->Report;
    int i = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("pit5l-%1.pdf").arg(++i % 2)));
        TQRCompositeReport report(QStringLiteral("PIT-5L"));
        report.Add(page);
        report.Print(printer);
    }
}

} // namespace

BENCHMARK(Pit5LScreenOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(Pit5LOverprintPage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Pit5LReportPage)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);
