// PIT-11/8B, the largest screen, overprint page and report page of the PIT-8A, PIT-11/8B
// and PIT-13 family: the entry screen made, its stored information loaded and shown, as the
// declarations list opens it; each page of a filled information overprinted through the
// real printer into a PDF file; each report page drawn into a PDF file.

#include "BenchClient.h"
#include "core/PrintSettings.h"
#include "overprint/pit/FPit11_12Druk.h"
#include "platform/DbError.h"
#include "platform/PrinterCanvas.h"
#include "records/CurrentRecords.h"
#include "reports/CompositeReport.h"
#include "reports/pit/Pit8APages.h"
#include "reportshots/Pit8ASample.h"
#include "screens/pit/TPit11Frm.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// Every amount of the sample and every row of part E filled.
void FillAll(TPit11& r) {
    FillPit11Sample(r);
    for (unsigned k = 34; k <= 78; ++k)
        r.SetValue(k, Currency::FromZloty(1000 + 13 * k));
}

// A payer of its own with one information stored; its id.
int StoredInformation() {
    static const int pitId = [] {
        const int payer = AddBenchTaxpayer({
            {QStringLiteral("NAZWISKO"), FieldValue(QStringLiteral("Wróblewska"))},
            {QStringLiteral("IMIE1"), FieldValue(QStringLiteral("Ewa"))},
            {QStringLiteral("NIP"), FieldValue(QStringLiteral("526-104-08-29"))},
            {QStringLiteral("MIASTO"), FieldValue(QStringLiteral("Kraków"))},
        });
        TPit11 r;
        r.Load(0, payer);
        FillAll(r);
        r.Save();
        return r.PitId;
    }();
    return pitId;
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
void Pit11ScreenOpen(benchmark::State& state) {
    Run(state, [&] {
        const int pitId = StoredInformation();
        TPit11 stored;
        stored.LoadStored(pitId);
        for (auto _ : state) {
            const auto start = Clock::now();
            auto screen = std::make_unique<TPit11Frm>();
            screen->Open(pitId, stored.PodatId);
            screen->show();
            QApplication::processEvents();
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
            if (screen->Record().PitId != pitId)
                throw DbError(QStringLiteral("the stored information was not loaded"));
            screen.reset();
        }
    });
}

void FillCurrent() {
    static std::unique_ptr<CurrentRecords> records;
    if (records)
        return;
    records = std::make_unique<CurrentRecords>();
    FillAll(*CurrentPit11);
}

// Page 1 (range 0: the payer and the taxpayer) or page 2 (45 amounts) as one print job
// into a PDF file.
void Pit11OverprintPage(benchmark::State& state) {
    QTemporaryDir dir;
    Run(state, [&] {
        FillCurrent();
        QPrinter& printer = CurrentPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(dir.filePath(QStringLiteral("pit11.pdf")));
        void (*page)() = state.range(0) == 0 ? PrintPit11_12Page1 : PrintPit11_12Page2;
        for (auto _ : state)
            page();
    });
}

void Pit11ReportPage(benchmark::State& state) {
    QTemporaryDir dir;
    FillCurrent();
    const ReportPages pages = Pit11Pages();
    TQuickRep& page = pages[static_cast<std::size_t>(state.range(0))]->Report;
    int i = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("pit11-%1.pdf").arg(++i % 2)));
        TQRCompositeReport report(QStringLiteral("PIT-11/8B"));
        report.Add(page);
        report.Print(printer);
    }
}

} // namespace

BENCHMARK(Pit11ScreenOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(Pit11OverprintPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Pit11ReportPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
