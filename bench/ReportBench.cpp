// The report pages of VAT-7 edition 9 drawn into a PDF file, one page per operation, over
// a filled declaration: the fill from the current record, the form's static drawing and
// the data, as the preview and the printer draw each page.

#include "IterationTimes.h"
#include "records/CurrentRecords.h"
#include "records/CurrentVat.h"
#include "reports/CompositeReport.h"
#include "reports/vat/Vat7Pages.h"
#include "reportshots/Vat7Sample.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

void Vat7ReportPage(benchmark::State& state) {
    QTemporaryDir dir;
    CurrentRecords records;
    FillVat7_9Sample(*CurrentVat7_9);
    const ReportPages pages = Vat7Preview<&CurrentVat7_9, Vat7_9Sheet>();
    TQuickRep& page = pages[static_cast<std::size_t>(state.range(0))]->Report;
    int i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("vat7-%1.pdf").arg(++i % 2)));
        TQRCompositeReport report(QStringLiteral("VAT-7"));
        report.Add(page);
        report.Print(printer);
        RecordIteration(state, SecondsSince(start));
    }
}

} // namespace

BENCHMARK(Vat7ReportPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
