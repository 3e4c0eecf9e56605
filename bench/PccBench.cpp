// PCC-1, the family's largest screen, overprint page and report page: the entry screen made,
// its stored declaration loaded and shown, as the declarations list opens it; page 2 of a
// filled declaration (part C's address, parts D and E and the seven rows of part F.1)
// overprinted through the real printer into a PDF file; report page 2 drawn into a PDF
// file.

#include "core/DataModule.h"
#include "core/Lookups.h"
#include "overprint/pcc/FPcc1Druk.h"
#include "platform/DbError.h"
#include "platform/PrinterCanvas.h"
#include "records/CurrentRecords.h"
#include "reports/CompositeReport.h"
#include "reports/pcc/PccPages.h"
#include "reportshots/PccSample.h"
#include "screens/pcc/TPcc1Frm.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// A company of its own with one stored PCC-1, every part filled; the ids.
struct Stored {
    int PodatId = 0, PitId = 0;
};

const Stored& Declaration() {
    static const Stored stored = [] {
        Stored s;
        s.PodatId = NewPodatId();
        if (!DM->trFirmy.InTransaction())
            DM->trFirmy.StartTransaction();
        if (!DM->Firmy.Active())
            DM->Firmy.Open();
        Table& t = DM->Firmy;
        t.Insert();
        t.FieldByName(u"PODATID").SetAsInteger(s.PodatId);
        t.FieldByName(u"NAZWA").SetAsString(QStringLiteral("Przedsiębiorstwo Handlowe Wisła Sp. z o.o."));
        t.FieldByName(u"NIP").SetAsString(QStringLiteral("676-000-21-84"));
        t.FieldByName(u"MIASTO").SetAsString(QStringLiteral("Kraków"));
        t.Post();
        DM->trFirmy.Commit();
        TPcc1 r;
        r.Load(0, s.PodatId);
        FillPcc1Sample(r);
        r.PodatId = s.PodatId;
        r.Save();
        s.PitId = r.PitId;
        return s;
    }();
    return stored;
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
void PccScreenOpen(benchmark::State& state) {
    Run(state, [&] {
        const Stored& s = Declaration();
        for (auto _ : state) {
            const auto start = Clock::now();
            auto screen = std::make_unique<TPcc1Frm>();
            screen->Open(s.PitId, s.PodatId);
            screen->show();
            QApplication::processEvents();
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
            if (screen->Record().PitId != s.PitId)
                throw DbError(QStringLiteral("the stored declaration was not loaded"));
            screen.reset();
        }
    });
}

void FillCurrent() {
    static std::unique_ptr<CurrentRecords> records;
    if (records)
        return;
    records = std::make_unique<CurrentRecords>();
    FillPcc1Sample(*CurrentPcc1);
}

void PccOverprintPage(benchmark::State& state) {
    QTemporaryDir dir;
    Run(state, [&] {
        FillCurrent();
        QPrinter& printer = CurrentPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(dir.filePath(QStringLiteral("pcc1.pdf")));
        for (auto _ : state)
            PrintPcc1Page2();
    });
}

void PccReportPage(benchmark::State& state) {
    QTemporaryDir dir;
    FillCurrent();
    const ReportPages pages = Pcc1Pages();
    TQuickRep& page = pages[1]->Report;
    int i = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("pcc1-%1.pdf").arg(++i % 2)));
        TQRCompositeReport report(QStringLiteral("PCC-1"));
        report.Add(page);
        report.Print(printer);
    }
}

} // namespace

BENCHMARK(PccScreenOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(PccOverprintPage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PccReportPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
