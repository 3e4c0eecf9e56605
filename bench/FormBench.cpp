/*
 * Times printing into PDF files, for a single overprint page and for a single report page. Both
 * fill the current records once before the timing and then repeat the printing alone, recording
 * each iteration's time themselves. The records and the temporary folder last until the function
 * returns, so the pages can go on reading the one and writing into the other.
 */
#include "FormBench.h"

#include "records/CurrentRecords.h"
#include "reports/CompositeReport.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

namespace formbench {

namespace {
using Clock = std::chrono::steady_clock;
}

void OverprintPage(benchmark::State& state, const std::function<void()>& fill, void (*page)()) {
    QTemporaryDir dir;
    CurrentRecords records;
    Guarded(state, [&] {
        fill();
        // The shared current printer is set up once, outside the timing, and each iteration writes
        // the same file again.
        QPrinter& printer = CurrentPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(dir.filePath(QStringLiteral("overprint.pdf")));
        for (auto _ : state) {
            const auto start = Clock::now();
            page();
            RecordIteration(state, SecondsSince(start));
        }
    });
}

void ReportPage(benchmark::State& state, const std::function<void()>& fill, ReportPages (*make)(),
                std::size_t index, const QString& title) {
    QTemporaryDir dir;
    CurrentRecords records;
    fill();
    // The pages are made once and reused; the printer and the composite report are made anew in
    // each iteration and are part of its time.
    const ReportPages pages = make();
    TQuickRep& page = pages.at(index)->Report;
    int i = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // Alternates between two files: the first iteration writes report-1.pdf, the second
        // report-0.pdf, the third report-1.pdf again.
        printer.setOutputFileName(dir.filePath(QStringLiteral("report-%1.pdf").arg(++i % 2)));
        TQRCompositeReport report(title);
        report.Add(page);
        report.Print(printer);
        RecordIteration(state, SecondsSince(start));
    }
}

} // namespace formbench
