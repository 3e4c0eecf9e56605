// The two pages of a filled VAT-7 of edition 9 overprinted through the real printer into a
// PDF file, as the print command runs them: each page one job, its margins read from the
// database, every position placed and drawn.

#include "IterationTimes.h"
#include "core/PrintSettings.h"
#include "overprint/vat/VatPrintouts.h"
#include "platform/DbError.h"
#include "platform/PrinterCanvas.h"
#include "records/CurrentRecords.h"
#include "records/CurrentVat.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

// The current records with a VAT-7 whose every amount prints, and the printer writing PDF.
void Prepare(QTemporaryDir& dir) {
    static std::unique_ptr<CurrentRecords> records;
    if (!records) {
        records = std::make_unique<CurrentRecords>();
        TVat7_9& r = *CurrentVat7_9;
        r.P1 = QStringLiteral("526-000-12-46");
        r.Rok = 2006;
        r.Mies = 11;
        r.P6 = QStringLiteral("Urząd Skarbowy Łódź-Bałuty");
        r.P9 = QStringLiteral("Zakład Usług Różnych sp. z o.o.");
        const QString address[] = {QStringLiteral("Polska"),      QStringLiteral("łódzkie"),
                                   QStringLiteral("Łódź"),        QStringLiteral("Łódź"),
                                   QStringLiteral("Piotrkowska"), QStringLiteral("120"),
                                   QStringLiteral("4"),           QStringLiteral("Łódź"),
                                   QStringLiteral("90-006"),      QStringLiteral("Łódź 1")};
        QString* members[] = {&r.P10, &r.P11, &r.P12, &r.P13, &r.P14, &r.P15, &r.P16, &r.P17, &r.P18, &r.P19};
        for (int i = 0; i < 10; ++i)
            *members[i] = address[i];
        r.P7_1 = r.P8_1 = r.P60 = r.P64_2 = true;
        // Every entered amount; the totals follow.
        for (unsigned k = 20; k <= 59; ++k)
            if (k != 40 && k != 41 && k != 50 && k != 53 && k != 55 && k != 59)
                r.SetValue(k, Currency::FromZloty(1000 + 37 * k));
        r.P66 = QStringLiteral("Michał");
        r.P67 = QStringLiteral("Żółkiewski");
        r.P69 = QStringLiteral("42 630 11 22");
        r.P70 = QDate(2006, 12, 20);
    }
    QPrinter& printer = CurrentPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(dir.filePath(QStringLiteral("vat7.pdf")));
}

template <int N> void Overprint(benchmark::State& state) {
    QTemporaryDir dir;
    try {
        Prepare(dir);
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            Vat7_9Printout.Pages[N - 1]();
            RecordIteration(state, SecondsSince(start));
        }
    } catch (const DbError& e) {
        state.SkipWithError(e.Message().toStdString().c_str());
    } catch (const PrintError& e) {
        state.SkipWithError(e.Message().toStdString().c_str());
    }
}

void Vat7OverprintPage1(benchmark::State& state) {
    Overprint<1>(state);
}

void Vat7OverprintPage2(benchmark::State& state) {
    Overprint<2>(state);
}

} // namespace

BENCHMARK(Vat7OverprintPage1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
BENCHMARK(Vat7OverprintPage2)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
